#pragma once

namespace brinehold {

class fishing_profile;

/// Rigs a spot with the tackle that a newcomer's first boat comes with. The shop's display boats, which are built
/// before there is a catalogue, stay bare.
void fit_starter_kit(fishing_profile& spot);

}  // namespace brinehold
