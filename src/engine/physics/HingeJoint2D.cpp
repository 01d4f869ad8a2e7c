/*
 * Binds the hinge's anchor and angle limits to their field names.
 */
#include "engine/physics/HingeJoint2D.h"

namespace Engine {

void HingeJoint2D::Describe(Fields<HingeJoint2D>& fields) {
    fields.Add("anchor", &HingeJoint2D::Anchor);
    fields.Add("limits", &HingeJoint2D::Limits);
}

} // namespace Engine
