#pragma once

#include "engine/scene/Transform.h"
#include "framework/Zeph.h"

#include <string>
#include <typeinfo>
#include <variant>

namespace Zeph {

/// One typed argument of a `ZephEvent`. Setting a value also sets the kind.
class ZephEventParam {
public:
    enum ParamTypeEnum {
        boolParam,
        intParam,
        stringParam,
        floatParam,
        objectParam,
        transformParam,
        vector3Param,
        unhandledParam
    };
    using Value = std::variant<std::monostate, bool, int, std::string, float, Ref<Transform>, Vector3>;

    ZephEventParam() = default;
    /// Takes its kind from the type of a method's parameter.
    explicit ZephEventParam(const std::type_info& parameterType);
    /// Throws when the value cannot be converted to that kind.
    ZephEventParam(const std::type_info& parameterType, const Value& defValue);

    bool BoolParameter() const { return boolParameter; }
    int IntParameter() const { return intParameter; }
    const std::string& StringParameter() const { return stringParameter; }
    float FloatParameter() const { return floatParameter; }
    Ref<Transform> TransformParameter() const { return transformParameter; }
    Vector3 Vector3Parameter() const { return vector3Parameter; }

    void SetBoolParameter(bool value) { Set(boolParam, boolParameter, value); }
    void SetIntParameter(int value) { Set(intParam, intParameter, value); }
    void SetStringParameter(const std::string& value) { Set(stringParam, stringParameter, value); }
    void SetFloatParameter(float value) { Set(floatParam, floatParameter, value); }
    void SetTransformParameter(Ref<Transform> value) { Set(transformParam, transformParameter, value); }
    void SetVector3Parameter(Vector3 value) { Set(vector3Param, vector3Parameter, value); }

    /// The value of the current kind; an error is logged for the two kinds that have none.
    Value GetCurrentParam() const;
    /// "(intParam = 3)"
    std::string ToString() const;

    ParamTypeEnum ParamType = boolParam;

private:
    template <class T>
    void Set(ParamTypeEnum kind, T& field, const T& value) {
        ParamType = kind;
        field = value;
    }

    bool boolParameter = false;
    int intParameter = 0;
    std::string stringParameter;
    float floatParameter = 0;
    Ref<Transform> transformParameter;
    Vector3 vector3Parameter{0};
};

} // namespace Zeph
