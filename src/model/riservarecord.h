// Records the model makes by the thousand (panels, their load lists, applied loads) come from a
// reserve of blocks of one size instead of the general heap: a block freed goes back to the
// reserve of the thread that frees it and the next record of that size takes it, and the
// reserve grows in slabs it never hands back. Under the address sanitizer records take the
// general heap, so that its checks still see them.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace riservarecord {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool SottoSanificatore = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool SottoSanificatore = true;
#else
inline constexpr bool SottoSanificatore = false;
#endif
#else
inline constexpr bool SottoSanificatore = false;
#endif

template <std::size_t Dimensione>
class Riserva {
public:
    static void* Prendi()
    {
        if (liberi_ == nullptr)
            Rifornisci();
        Libero* blocco = liberi_;
        liberi_ = blocco->prossimo;
        return blocco;
    }

    static void Rendi(void* blocco) noexcept
    {
        auto* libero = static_cast<Libero*>(blocco);
        libero->prossimo = liberi_;
        liberi_ = libero;
    }

private:
    struct Libero {
        Libero* prossimo;
    };
    static_assert(Dimensione >= sizeof(Libero));
    static constexpr std::size_t Passo = (Dimensione + alignof(std::max_align_t) - 1) / alignof(std::max_align_t)
                                         * alignof(std::max_align_t);
    static constexpr std::size_t BlocchiPerLastra = 256;

    // A new slab, cut into free blocks.
    static void Rifornisci()
    {
        auto* lastra = static_cast<std::byte*>(::operator new(Passo * BlocchiPerLastra));
        for (std::size_t i = BlocchiPerLastra; i-- > 0;)
            Rendi(lastra + i * Passo);
    }

    static inline thread_local Libero* liberi_ = nullptr;
};

// Single objects from the reserve of their size, any other request from the general heap: for
// std::allocate_shared, for node containers and for lists that mostly hold one item.
template <class T>
struct Allocatore {
    using value_type = T;

    Allocatore() = default;
    template <class U>
    Allocatore(const Allocatore<U>&) noexcept
    {
    }

    T* allocate(std::size_t n)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        if (n != 1 || SottoSanificatore)
            return std::allocator<T>().allocate(n);
        return static_cast<T*>(Riserva<sizeof(T)>::Prendi());
    }

    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n != 1 || SottoSanificatore)
            std::allocator<T>().deallocate(p, n);
        else
            Riserva<sizeof(T)>::Rendi(p);
    }

    template <class U>
    bool operator==(const Allocatore<U>&) const noexcept
    {
        return true;
    }
};

// make_shared for the records that take the reserve. Without arguments the record is made by
// T's default constructor alone, without the zero fill of a value initialisation before it:
// every member of T must then have an initialiser of its own.
template <class T, class... Args>
std::shared_ptr<T> Nuovo(Args&&... args)
{
    if constexpr (sizeof...(Args) == 0) {
        static_assert(!std::is_trivially_default_constructible_v<T>);
        return std::allocate_shared_for_overwrite<T>(Allocatore<T>());
    } else {
        return std::allocate_shared<T>(Allocatore<T>(), std::forward<Args>(args)...);
    }
}

}  // namespace riservarecord
