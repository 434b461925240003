// The keyed collection that every list of the model wraps: items in order of addition,
// 1-based positions that shift down after a removal, optional text keys unique in the list.
#pragma once

#include "model/keysummary.h"
#include "model/modelerror.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

template <class T>
class KeyedCollection {
public:
    using Ptr = std::shared_ptr<T>;

    // By 1-based position. Items are shared: a caller may keep one after it leaves the list.
    const Ptr& Item(int32_t position) const { return entries_.at(Index(position)).item; }
    // By key: a key that holds digits must be given as text ("5" is not position 5).
    const Ptr& Item(std::string_view key) const { return entries_[IndexOfKey(key)].item; }

    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }

    void Remove(int32_t position) { Erase(Index(position)); }
    void Remove(std::string_view key) { Erase(IndexOfKey(key)); }

    void Clear()
    {
        entries_.clear();
        positionOfKey_.clear();
        ForgetKeys();
    }

    bool ContainsKey(std::string_view key) const
    {
        return positionOfKey_.find(std::string(key)) != positionOfKey_.end();
    }

    // The items in position order.
    auto begin() const { return ItemIterator{entries_.begin()}; }
    auto end() const { return ItemIterator{entries_.end()}; }

    // The items' IDCHIAVE summed up for the generated-key rule, kept between calls: items
    // added since the last call are counted in, a removal has the next call count them all
    // again. IDCHIAVE is the item's key in the list and does not change while it is there.
    const KeySummary& KeysSummary() const
    {
        for (; counted_ < entries_.size(); ++counted_)
            keys_.Consider(entries_[counted_].item->IDCHIAVE);
        return keys_;
    }

protected:
    // Appends under `key`, or without key when it is empty; a key already held throws
    // and leaves the list unchanged.
    const Ptr& Append(Ptr item, const std::string& key)
    {
        if (!key.empty() && !positionOfKey_.try_emplace(key, entries_.size()).second)
            throw ModelError("Chiave già presente nella collezione: " + key);
        entries_.push_back({std::move(item), key});
        return entries_.back().item;
    }

private:
    struct Entry {
        Ptr item;
        std::string key;
    };

    struct ItemIterator {
        typename std::vector<Entry>::const_iterator it;
        const Ptr& operator*() const { return it->item; }
        ItemIterator& operator++()
        {
            ++it;
            return *this;
        }
        bool operator==(const ItemIterator&) const = default;
    };

    std::size_t Index(int32_t position) const
    {
        if (position < 1 || position > Count())
            throw ModelError("Indice fuori dell'intervallo: " + std::to_string(position));
        return static_cast<std::size_t>(position - 1);
    }

    std::size_t IndexOfKey(std::string_view key) const
    {
        auto found = positionOfKey_.find(std::string(key));
        if (found == positionOfKey_.end())
            throw ModelError("Chiave non presente nella collezione: " + std::string(key));
        return found->second;
    }

    void Erase(std::size_t index)
    {
        if (!entries_[index].key.empty())
            positionOfKey_.erase(entries_[index].key);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
        // Only the items after it move: removing from the end, as the clean-ups of helper
        // nodes do, costs little however long the list.
        for (std::size_t moved = index; moved < entries_.size(); ++moved)
            if (!entries_[moved].key.empty())
                positionOfKey_.find(entries_[moved].key)->second = moved;
        ForgetKeys();
    }

    void ForgetKeys()
    {
        keys_ = {};
        counted_ = 0;
    }

    std::vector<Entry> entries_;
    std::unordered_map<std::string, std::size_t> positionOfKey_;
    mutable KeySummary keys_;          // of the first counted_ entries
    mutable std::size_t counted_ = 0;
};
