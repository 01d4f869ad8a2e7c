#pragma once

#include "engine/base/TypeInfo.h"
#include "framework/Zeph.h"
#include "framework/utilities/collections/Sequence.h"

namespace Zeph {

/// What a generator asks about a type. A subclass can answer for a type that is yet to be generated.
class TypeMetadata {
public:
    /// The one description of this type for the whole run.
    static const TypeMetadata& Get(const TypeInfo& type);

    explicit TypeMetadata(const TypeInfo* type = nullptr) : type(type) {}
    virtual ~TypeMetadata() = default;

    const TypeInfo* AsType() const { return type; }

    virtual std::string Name() const;
    virtual std::string Namespace() const;
    virtual std::string FullName() const;

    virtual bool IsBoolean() const;
    virtual bool IsByte() const;
    virtual bool IsInt32() const;
    virtual bool IsUInt32() const;
    virtual bool IsInt64() const;
    virtual bool IsUInt16() const;
    virtual bool IsUInt64() const;
    virtual bool IsString() const;
    virtual bool IsSingle() const;

    /// Whatever has a description is public, and only records can be derived from.
    virtual bool IsPublic() const;
    virtual bool IsSealed() const;

    /// Numbers, flags, characters and enumerations are value types; what else can be made is a class.
    virtual bool IsClass() const;
    virtual bool IsValueType() const;
    virtual bool IsPrimitive() const;
    virtual bool IsEnum() const;

    virtual bool IsGenericType() const;
    virtual bool IsArray() const;
    virtual bool IsList() const;
    virtual bool IsHashset() const;
    virtual bool IsDictionary() const;
    virtual bool IsBufferedList() const;
    virtual bool IsVaryingVector3List() const;
    virtual bool IsVaryingVector2List() const;
    virtual bool IsVaryingIntList() const;
    virtual bool IsVaryingUInt16List() const;

    /// An array's first argument is its element type. A missing argument throws std::out_of_range.
    virtual const TypeMetadata& GetFirstGenericArgument() const;
    virtual const TypeMetadata& GetSecondGenericArgument() const;
    virtual Sequence<const TypeMetadata*> GetGenericArguments() const;

private:
    const TypeInfo& Described() const;

    const TypeInfo* type;
};

/// The generators' records of the other things that a program is made of.
struct AttributeMetadata {};
struct ClassMetadata {};
struct FieldMetadata {};
struct MethodMetadata {};
struct ParameterMetadata {};
struct PropertyMetadata {};

} // namespace Zeph
