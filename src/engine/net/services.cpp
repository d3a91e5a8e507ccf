/*
 * Looks up the platform's services on each call, falling back to one shared set of base providers.
 */
#include "engine/net/services.h"

#include "engine/scene/scene.h"

namespace brinehold {

OnlineServices& online_services() {
    static OnlineServices unsupported;
    OnlineServices* services = current_platform().online;
    return services ? *services : unsupported;
}

}  // namespace brinehold
