// The keyed collection that every list of the model wraps: items in order of addition,
// 1-based positions that shift down after a removal, optional text keys unique in the list.
#pragma once

#include "model/keysummary.h"
#include "model/modelerror.h"
#include "model/riservarecord.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

template <class T>
class KeyedCollection {
public:
    using Ptr = std::shared_ptr<T>;

    KeyedCollection() = default;
    // A copy shares the items and has keys of its own.
    KeyedCollection(const KeyedCollection& other)
        : items_(other.items_),
          keys_(other.keys_ ? std::make_unique<Keys>(*other.keys_) : nullptr),
          summary_(other.summary_),
          counted_(other.counted_)
    {
    }
    KeyedCollection(KeyedCollection&&) noexcept = default;
    KeyedCollection& operator=(const KeyedCollection& other)
    {
        if (this != &other)
            *this = KeyedCollection(other);
        return *this;
    }
    KeyedCollection& operator=(KeyedCollection&&) noexcept = default;

    // By 1-based position. Items are shared: a caller may keep one after it leaves the list.
    const Ptr& Item(int32_t position) const { return items_[Index(position)]; }
    // By key: a key that holds digits must be given as text ("5" is not position 5).
    const Ptr& Item(std::string_view key) const { return items_[IndexOfKey(key)]; }

    int32_t Count() const { return static_cast<int32_t>(items_.size()); }

    void Remove(int32_t position) { Erase(Index(position)); }
    void Remove(std::string_view key) { Erase(IndexOfKey(key)); }

    void Clear()
    {
        items_.clear();
        keys_.reset();
        ForgetKeys();
    }

    bool ContainsKey(std::string_view key) const
    {
        return keys_ && keys_->positionOf.contains(key);
    }

    // Room for `count` items under keys, for a reader that knows how many follow.
    void ReserveKeyed(std::size_t count)
    {
        items_.reserve(count);
        if (!keys_)
            keys_ = std::make_unique<Keys>();
        keys_->positionOf.reserve(count);
        keys_->ofItem.reserve(count);
    }

    // The items in position order.
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    // The items' IDCHIAVE summed up for the generated-key rule, kept between calls: items
    // added since the last call are counted in, a removal has the next call count them all
    // again. IDCHIAVE is the item's key in the list and does not change while it is there.
    const KeySummary& KeysSummary() const
    {
        for (; counted_ < items_.size(); ++counted_)
            summary_.Consider(items_[counted_]->IDCHIAVE);
        return summary_;
    }

protected:
    // Appends under `key`, or without key when it is empty; a key already held throws
    // and leaves the list unchanged.
    const Ptr& Append(Ptr item, const std::string& key)
    {
        items_.push_back(std::move(item));
        if (!key.empty()) {
            try {
                AddKey(key);
            } catch (...) {
                items_.pop_back();
                throw;
            }
        }
        return items_.back();
    }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    // Made with the first key: lists without keys (most of them) pay nothing for it.
    struct Keys {
        // Its entries come from the record reserve.
        std::unordered_map<std::string, std::size_t, Hash, std::equal_to<>,
                           riservarecord::Allocatore<std::pair<const std::string, std::size_t>>>
            positionOf;
        std::vector<std::string> ofItem;  // by index; shorter than the list: no key beyond
    };

    // The key of the last item; throws, and keeps no trace of it, when it is held already.
    void AddKey(const std::string& key)
    {
        if (!keys_)
            keys_ = std::make_unique<Keys>();
        const std::size_t index = items_.size() - 1;
        if (!keys_->positionOf.try_emplace(key, index).second)
            throw ModelError("Chiave già presente nella collezione: " + key);
        try {
            keys_->ofItem.resize(index);
            keys_->ofItem.push_back(key);
        } catch (...) {
            keys_->positionOf.erase(key);
            throw;
        }
    }

    std::size_t Index(int32_t position) const
    {
        if (position < 1 || position > Count())
            throw ModelError("Indice fuori dell'intervallo: " + std::to_string(position));
        return static_cast<std::size_t>(position - 1);
    }

    std::size_t IndexOfKey(std::string_view key) const
    {
        if (keys_) {
            const auto found = keys_->positionOf.find(key);
            if (found != keys_->positionOf.end())
                return found->second;
        }
        throw ModelError("Chiave non presente nella collezione: " + std::string(key));
    }

    void Erase(std::size_t index)
    {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
        if (keys_ && index < keys_->ofItem.size()) {
            std::vector<std::string>& ofItem = keys_->ofItem;
            if (!ofItem[index].empty())
                keys_->positionOf.erase(ofItem[index]);
            ofItem.erase(ofItem.begin() + static_cast<std::ptrdiff_t>(index));
            // Only the keys after it move: removing from the end, as the clean-ups of helper
            // nodes do, costs little however long the list.
            for (std::size_t moved = index; moved < ofItem.size(); ++moved)
                if (!ofItem[moved].empty())
                    keys_->positionOf.find(ofItem[moved])->second = moved;
        }
        ForgetKeys();
    }

    void ForgetKeys()
    {
        summary_ = {};
        counted_ = 0;
    }

    // Most lists hold one item: its room comes from the record reserve.
    std::vector<Ptr, riservarecord::Allocatore<Ptr>> items_;
    std::unique_ptr<Keys> keys_;
    mutable KeySummary summary_;  // of the first counted_ items
    mutable std::size_t counted_ = 0;
};
