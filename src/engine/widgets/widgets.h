#pragma once

// Every widget, for code that builds or fills screens.
#include "engine/widgets/controls.h"
#include "engine/widgets/dials.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
