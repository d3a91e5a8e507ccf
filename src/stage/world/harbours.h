#pragma once

namespace brinehold {

class Stage;
class marina;
struct HarbourPlan;

/// A working marina or port, entered in the catalogue: its berths, sensors, marker, music and calm water.
marina& build_marina(Stage& stage, const HarbourPlan& plan);

}  // namespace brinehold
