#pragma once

#include "engine/graphics/mesh_builder.h"

// The models of the gear. Slot 0 is drawn in white and takes the tier's colour; the pen starts there.
namespace brinehold::gear_mesh {

/// For parts that keep their own colours.
inline constexpr int fixed_slot = 1;

inline constexpr std::uint32_t white = 0xffffff, steel = 0x8d99a3, dark_steel = 0x39434d, rope = 0xd9c9a0,
                               timber = 0xa97c4b, buoy_orange = 0xff6a24, buoy_yellow = 0xffcf3a;

// Pots stand on y = 0.
void crab_pot(MeshBuilder& m);
void lobster_pot(MeshBuilder& m);
void prawn_pot(MeshBuilder& m);
void king_crab_pot(MeshBuilder& m);

// Towed gear hangs from the origin, down -y.
void net(MeshBuilder& m);
void dredge(MeshBuilder& m);
void paravene(MeshBuilder& m);

void long_line(MeshBuilder& m);
void gill_net(MeshBuilder& m);

// Equipment.
void engine(MeshBuilder& m);
void outboard(MeshBuilder& m);
void thruster(MeshBuilder& m);
void turbo_trawler(MeshBuilder& m);
void insurance(MeshBuilder& m);
void tow_service(MeshBuilder& m);
void scanner(MeshBuilder& m);
void sonar(MeshBuilder& m);
void gps(MeshBuilder& m);
void auto_pilot(MeshBuilder& m);

}  // namespace brinehold::gear_mesh
