#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/ordered_map.h"

namespace brinehold {

template <class T>
struct Asset {
    std::string name;
    std::shared_ptr<T> value;
};

/// Folders of assets that the stage provides and the game loads by name. A folder is read on first request and its
/// assets then live as long as the scene.
class Resources {
public:
    /// `load` returns the assets in name order, and may throw.
    template <class T>
    void provide(const std::string& folder, std::function<std::vector<Asset<T>>()> load) {
        folders_[folder] = {typeid(T), [load] { return std::make_shared<std::vector<Asset<T>>>(load()); }, nullptr};
    }

    /// A folder that nobody provides is empty.
    template <class T>
    std::vector<Asset<T>> load_all(const std::string& folder) {
        Folder* found = folders_.find(folder);
        if (!found) return {};
        if (found->type != typeid(T)) throw std::logic_error("resource folder '" + folder + "' holds another type");
        if (!found->assets) found->assets = found->load();
        return *std::static_pointer_cast<std::vector<Asset<T>>>(found->assets);
    }

    /// Throws if the folder has no asset of that name.
    template <class T>
    std::shared_ptr<T> load(const std::string& folder, const std::string& name) {
        for (const Asset<T>& asset : load_all<T>(folder))
            if (asset.name == name) return asset.value;
        throw std::out_of_range("no asset '" + name + "' in '" + folder + "'");
    }

private:
    struct Folder {
        std::type_index type = typeid(void);
        std::function<std::shared_ptr<void>()> load;
        std::shared_ptr<void> assets;
    };
    OrderedMap<Folder> folders_;
};

}  // namespace brinehold
