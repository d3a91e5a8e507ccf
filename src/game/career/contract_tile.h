#pragma once

#include "engine/scene/component.h"
#include "game/career/contract.h"

namespace brinehold {

/// One contract slot of the career page.
class contract_tile : public Component {
public:
    Ref<Object> empty, content;
    ContractPtr contract;
    Ref<Image> icon;
    Ref<Text> cash, exp;

    void load_metadata(ContractPtr c);
    void toggle_contract();
};

}  // namespace brinehold
