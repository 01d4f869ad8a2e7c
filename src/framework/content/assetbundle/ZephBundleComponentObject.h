#pragma once

#include "engine/scene/Component.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Assigns a scene object to a bundle.
class ZephBundleComponentObject final : public Component {
public:
    static constexpr std::string_view TypeName = "ZephBundleComponentObject";

    static void Describe(Fields<ZephBundleComponentObject>& fields) {
        fields.Add("BundleID", &ZephBundleComponentObject::BundleID);
    }

    int BundleID = 0;
};

} // namespace Zeph
