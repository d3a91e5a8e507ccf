#pragma once

#include <iosfwd>
#include <string>

#include "apps/driver/driver.h"

namespace brinehold {

/// Runs one command a line, until the lines end or one fails; the DriveError then names the line.
void run_script(Driver& driver, std::istream& lines, std::ostream& output);
/// Returns what the commands print.
std::string run_script(Driver& driver, const std::string& lines);

}  // namespace brinehold
