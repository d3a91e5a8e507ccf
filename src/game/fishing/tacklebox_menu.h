#pragma once

namespace brinehold {

/// The categories of the tacklebox.
enum class tacklebox_menu { rod = 0, reel = 1, lure = 2, line = 3, bait = 4 };

}  // namespace brinehold
