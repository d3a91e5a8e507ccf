#pragma once

// The headers that most sources use. Of our own, only the engine's settled core belongs here: a change to any of them
// rebuilds everything.
#include <boost/describe.hpp>
#include <boost/mp11.hpp>
#include <fmt/format.h>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "engine/base/format.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/animator.h"
#include "engine/scene/bind.h"
#include "engine/scene/scene.h"
#include "engine/storage/content.h"
#include "engine/widgets/icons.h"
#include "engine/widgets/widgets.h"
