// Ordered table from a key to an owned value: textures, materials, meshes,
// animations and collision meshes by name, animation information by time.
// Values stay where they are until their entry is erased, so elements and
// materials keep plain pointers into a database that outlives them.
//
// Ordered by std::less_equal the table keeps several entries of one key,
// a new one before those already there; every other ordering keeps one
// entry per key and never replaces it.
#pragma once

#include <functional>
#include <map>
#include <utility>

namespace Vezaziz {

namespace detail {

template <class K, class V, class Compare>
struct CTDatabaseTraits {
    using MapType = std::map<K, V, Compare>;
    static constexpr bool kMulti = false;
};

// less_equal is no strict weak ordering; the same order with duplicates
// is a multimap under less.
template <class K, class V, class T>
struct CTDatabaseTraits<K, V, std::less_equal<T>> {
    using MapType = std::multimap<K, V, std::less<K>>;
    static constexpr bool kMulti = true;
};

} // namespace detail

template <class K, class V, class Compare = std::less<K>>
class CTDatabase {
public:
    using DatabaseType = typename detail::CTDatabaseTraits<K, V, Compare>::MapType;
    using KeyType = K;
    using ValueType = V;
    using IteratorType = typename DatabaseType::iterator;
    using ConstIteratorType = typename DatabaseType::const_iterator;
    using ReverseIteratorType = typename DatabaseType::reverse_iterator;
    using ConstReverseIteratorType = typename DatabaseType::const_reverse_iterator;

    static constexpr bool kMulti = detail::CTDatabaseTraits<K, V, Compare>::kMulti;

    // The value under key; a default one is inserted when there is none
    // (with several under the key, the newest).
    V& operator[](const K& key)
    {
        if constexpr (kMulti) {
            auto it = iDatabase.lower_bound(key);
            if (it == iDatabase.end() || iDatabase.key_comp()(key, it->first))
                it = iDatabase.emplace_hint(it, key, V());
            return it->second;
        } else {
            return iDatabase[key];
        }
    }

    IteratorType Begin() { return iDatabase.begin(); }
    IteratorType End() { return iDatabase.end(); }
    ConstIteratorType Begin() const { return iDatabase.begin(); }
    ConstIteratorType End() const { return iDatabase.end(); }
    ReverseIteratorType ReverseBegin() { return iDatabase.rbegin(); }
    ReverseIteratorType ReverseEnd() { return iDatabase.rend(); }
    ConstReverseIteratorType ReverseBegin() const { return iDatabase.rbegin(); }
    ConstReverseIteratorType ReverseEnd() const { return iDatabase.rend(); }
    bool IsEmpty() const { return iDatabase.empty(); }
    int Size() const { return static_cast<int>(iDatabase.size()); }

    // In terms of the given ordering c: LowerBound is the first entry e
    // with !c(e, key), UpperBound the first with c(key, e). Under
    // less_equal that is the first entry above key, and the first at or
    // above it.
    IteratorType LowerBound(const K& key)
    {
        return kMulti ? iDatabase.upper_bound(key) : iDatabase.lower_bound(key);
    }
    ConstIteratorType LowerBound(const K& key) const
    {
        return kMulti ? iDatabase.upper_bound(key) : iDatabase.lower_bound(key);
    }
    IteratorType UpperBound(const K& key)
    {
        return kMulti ? iDatabase.lower_bound(key) : iDatabase.upper_bound(key);
    }
    ConstIteratorType UpperBound(const K& key) const
    {
        return kMulti ? iDatabase.lower_bound(key) : iDatabase.upper_bound(key);
    }

    // End when absent; with several under the key, the newest.
    IteratorType Find(const K& key) { return FindIn(iDatabase, key); }
    ConstIteratorType Find(const K& key) const { return FindIn(iDatabase, key); }

    void Clear() { iDatabase.clear(); }

    // Never replaces: an existing key gives (that entry, false). Under
    // less_equal the new entry always goes in, before its equals.
    std::pair<IteratorType, bool> Insert(const K& key, const V& value)
    {
        if constexpr (kMulti)
            return {iDatabase.emplace_hint(iDatabase.lower_bound(key), key, value), true};
        else
            return iDatabase.emplace(key, value);
    }
    std::pair<IteratorType, bool> Insert(const K& key, V&& value)
    {
        if constexpr (kMulti)
            return {iDatabase.emplace_hint(iDatabase.lower_bound(key), key, std::move(value)), true};
        else
            return iDatabase.emplace(key, std::move(value));
    }

    // Every entry under key; the number erased.
    std::size_t Erase(const K& key) { return iDatabase.erase(key); }
    IteratorType Erase(IteratorType position) { return iDatabase.erase(position); }

    DatabaseType iDatabase;

private:
    template <class Map>
    static auto FindIn(Map& map, const K& key) -> decltype(map.begin())
    {
        auto it = map.lower_bound(key);
        if (it == map.end() || map.key_comp()(key, it->first))
            return map.end();
        return it;
    }
};

// Resolves a key to the stored value, or null, for code that must not
// know the database.
template <class Database>
class CTDatabasePointerProvider {
public:
    explicit CTDatabasePointerProvider(Database& database) : iDatabase(database) {}

    typename Database::ValueType* operator()(const typename Database::KeyType& key) const
    {
        const auto it = iDatabase.Find(key);
        return it == iDatabase.End() ? nullptr : &it->second;
    }

    Database& iDatabase;
};

template <class Database>
class CTDatabaseConstPointerProvider {
public:
    explicit CTDatabaseConstPointerProvider(const Database& database) : iDatabase(database) {}

    const typename Database::ValueType* operator()(const typename Database::KeyType& key) const
    {
        const auto it = iDatabase.Find(key);
        return it == iDatabase.End() ? nullptr : &it->second;
    }

    const Database& iDatabase;
};

} // namespace Vezaziz
