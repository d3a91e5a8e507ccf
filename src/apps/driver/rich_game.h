#pragma once

namespace brinehold {

class Driver;

/// Turns a new game into that of a player who has nearly everything, and restarts it: a boat of every model, fitted
/// out, some in their berths and some at sea; harbours, tackle, chests and money. The driver's seed decides the
/// details.
void make_rich(Driver& driver);

}  // namespace brinehold
