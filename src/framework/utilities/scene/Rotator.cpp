/*
 * Turns the object a little each update, multiplying on the right so that Speed applies about its
 * own axes.
 */
#include "framework/utilities/scene/Rotator.h"

#include "engine/base/Time.h"

namespace Zeph {

void Rotator::Describe(Fields<Rotator>& fields) {
    fields.Add("Speed", &Rotator::Speed);
}

void Rotator::Update() {
    Transform& transform = cachedTransform();
    transform.SetLocalRotation(glm::normalize(transform.LocalRotation() * Euler(Speed * Time::UnscaledDeltaTime())));
}

} // namespace Zeph
