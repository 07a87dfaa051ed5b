#pragma once

#include <functional>
#include <utility>

// Something made the first time it is needed rather than in advance, such as
// a window that most runs never open. Whoever needs the thing asks `get()`,
// which makes it then; whoever only tells it news (a notice that matters
// only once the thing exists) asks `made()`, which never makes it. The
// maker keeps ownership: this holds a pointer only.
template <class T>
class OnDemand {
public:
    OnDemand() = default;
    // Something already made (for example by a test), handed in directly.
    OnDemand(T* made) : m_made(made) {}
    OnDemand& operator=(T* made)
    {
        m_made = made;
        return *this;
    }

    // How to make it, called at most once, at the first `get()`.
    void setMaker(std::function<T*()> maker) { m_maker = std::move(maker); }

    // The thing, made now if it was not yet; null when it cannot be made.
    T* get()
    {
        if (!m_made && m_maker)
            m_made = std::exchange(m_maker, nullptr)();
        return m_made;
    }

    // The thing if it has been made, never making it.
    T* made() const { return m_made; }

private:
    T* m_made = nullptr;
    std::function<T*()> m_maker;
};
