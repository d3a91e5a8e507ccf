/*
 * Shows part of a stack by ratio, once scan has filled the list: of 4 children, 0.5 shows three
 * and 0 still shows one.
 */
#include "game/boat/cargo.h"

namespace brinehold {

void cargo::scan() {
    if (list.empty()) list.assign(object().children().begin(), object().children().end());
}

void cargo::set_ratio(float ratio) {
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->set_shown(ratio >= float(i) / float(list.size()));
}

}  // namespace brinehold
