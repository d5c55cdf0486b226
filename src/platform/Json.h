#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Cordial {

/// Text that is not JSON, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their order. It keeps the parser, which is slow to compile, in one source file.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    Json(double value);
    Json(float value);  ///< Written with the fewest digits that read back as the same float.
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array value);
    Json(Object value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Throws a JsonError that gives the line and the column.
    static Json Parse(std::string_view text);
    /// One line without spaces, unless an indent is given.
    std::string Dump(int indent = -1) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each of these throws a JsonError for a value of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view key) const;
    /// The member, or a null value.
    const Json& operator[](std::string_view key) const;
    /// Adds or replaces a member; a null value becomes an object first.
    Json& Set(std::string_view key, Json member);
    /// Appends an element; a null value becomes an array first.
    Json& Add(Json element);
    /// Lays other values over these: objects merge member by member, and anything else replaces.
    void Merge(const Json& overrides);

    bool operator==(const Json& other) const;

private:
    template <class T>
    const T& As(const char* kind) const;

    std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object> value;
};

}  // namespace Cordial
