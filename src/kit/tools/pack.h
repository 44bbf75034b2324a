#pragma once
// Deep copies of plain data. A value is copied member by member through its copy constructor;
// containers, optionals and owning pointers (shared_ptr, unique_ptr) are followed, so a list of
// shared records comes back as a list of new records with equal fields, sharing nothing with
// the original. A record whose own members hold shared records defines `T DeepCopy() const`
// (usually kit::DeepCopy of each member), which is used instead of its copy constructor. Raw
// pointers are not plain data and do not compile. PackArray and PackList carry a whole array or
// list through the copy as one value.
#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
struct PackArray {
    std::vector<T> content;
    PackArray() = default;
    explicit PackArray(std::vector<T> array) : content(std::move(array)) {}
};

template <class T>
struct PackList {
    std::vector<T> content;
    PackList() = default;
    explicit PackList(std::vector<T> list) : content(std::move(list)) {}
};

namespace kit {

template <class T>
T DeepCopy(const T& value);

namespace pack_detail {
template <class T>
struct Copier {
    static T Copy(const T& v) {
        static_assert(!std::is_pointer_v<T>, "a raw pointer is not plain data");
        if constexpr (requires {
                          { v.DeepCopy() } -> std::same_as<T>;
                      }) {
            return v.DeepCopy();
        } else {
            static_assert(std::is_copy_constructible_v<T>, "plain data must be copyable");
            return v;
        }
    }
};
template <class T, class A>
struct Copier<std::vector<T, A>> {
    static std::vector<T, A> Copy(const std::vector<T, A>& v) {
        std::vector<T, A> out;
        out.reserve(v.size());
        for (const auto& item : v)
            out.push_back(DeepCopy(item));
        return out;
    }
};
template <class T, size_t N>
struct Copier<std::array<T, N>> {
    static std::array<T, N> Copy(const std::array<T, N>& v) {
        std::array<T, N> out{};
        for (size_t i = 0; i < N; ++i)
            out[i] = DeepCopy(v[i]);
        return out;
    }
};
template <class A, class B>
struct Copier<std::pair<A, B>> {
    static std::pair<A, B> Copy(const std::pair<A, B>& v) {
        return {DeepCopy(v.first), DeepCopy(v.second)};
    }
};
template <class K, class V, class C, class A>
struct Copier<std::map<K, V, C, A>> {
    static std::map<K, V, C, A> Copy(const std::map<K, V, C, A>& v) {
        std::map<K, V, C, A> out;
        for (const auto& [k, val] : v)
            out.emplace(DeepCopy(k), DeepCopy(val));
        return out;
    }
};
template <class K, class V, class H, class E, class A>
struct Copier<std::unordered_map<K, V, H, E, A>> {
    static std::unordered_map<K, V, H, E, A> Copy(const std::unordered_map<K, V, H, E, A>& v) {
        std::unordered_map<K, V, H, E, A> out;
        for (const auto& [k, val] : v)
            out.emplace(DeepCopy(k), DeepCopy(val));
        return out;
    }
};
template <class T>
struct Copier<std::optional<T>> {
    static std::optional<T> Copy(const std::optional<T>& v) {
        return v ? std::optional<T>(DeepCopy(*v)) : std::nullopt;
    }
};
// A pointer to a polymorphic base would be sliced; only exact (final or non-polymorphic)
// record types are copied through pointers.
template <class T>
constexpr bool kCopyableThroughPointer = std::is_copy_constructible_v<T> &&
                                         (!std::is_polymorphic_v<T> || std::is_final_v<T>);
template <class T>
struct Copier<std::shared_ptr<T>> {
    static_assert(kCopyableThroughPointer<T>, "shared records must be final or non-polymorphic");
    static std::shared_ptr<T> Copy(const std::shared_ptr<T>& v) {
        return v ? std::make_shared<T>(DeepCopy(*v)) : nullptr;
    }
};
template <class T, class D>
struct Copier<std::unique_ptr<T, D>> {
    static_assert(kCopyableThroughPointer<T>, "owned records must be final or non-polymorphic");
    static std::unique_ptr<T, D> Copy(const std::unique_ptr<T, D>& v) {
        return v ? std::unique_ptr<T, D>(new T(DeepCopy(*v))) : nullptr;
    }
};
template <class T>
struct Copier<PackArray<T>> {
    static PackArray<T> Copy(const PackArray<T>& v) { return PackArray<T>(DeepCopy(v.content)); }
};
template <class T>
struct Copier<PackList<T>> {
    static PackList<T> Copy(const PackList<T>& v) { return PackList<T>(DeepCopy(v.content)); }
};
}  // namespace pack_detail

template <class T>
T DeepCopy(const T& value) {
    return pack_detail::Copier<T>::Copy(value);
}

}  // namespace kit
