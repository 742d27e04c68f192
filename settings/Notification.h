#pragma once
// One notification of a plain model that any number of subscribers hear (the main window, the
// settings dialog, a correction window). A subscriber hears it until its Subscription ends, so a
// window that goes away unsubscribes by dropping the Subscription it holds.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rampello {

// Ends a subscription when destroyed (or reset). Movable, not copyable. It may outlive the
// notification it came from.
class Subscription
{
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            reset();
            m_cancel = std::exchange(other.m_cancel, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset()
    {
        if (m_cancel)
            std::exchange(m_cancel, {})();
    }

private:
    std::function<void()> m_cancel;
};

template <typename... Arguments> class Notification
{
public:
    using Subscriber = std::function<void(Arguments...)>;

    Notification() = default;
    // The subscribers belong to this notification; a copy would share them.
    Notification(const Notification&) = delete;
    Notification& operator=(const Notification&) = delete;

    // Adds a subscriber, heard after those already there.
    [[nodiscard]] Subscription subscribe(Subscriber subscriber)
    {
        const size_t id = m_slots->nextId++;
        m_slots->subscribers.push_back({id, std::move(subscriber)});
        return Subscription([weak = std::weak_ptr<Slots>(m_slots), id] {
            if (const std::shared_ptr<Slots> subscribed = weak.lock())
                std::erase_if(subscribed->subscribers, [id](const Slot& slot) { return slot.id == id; });
        });
    }

    // Calls every subscriber in the order they subscribed. A subscriber may subscribe or
    // unsubscribe while it is called: one that subscribes is heard from the next notification,
    // one that is unsubscribed before its turn is not called.
    void operator()(const Arguments&... arguments) const
    {
        std::vector<size_t> ids;
        for (const Slot& slot : m_slots->subscribers)
            ids.push_back(slot.id);
        for (const size_t id : ids) {
            const auto& subscribers = m_slots->subscribers;
            const auto found = std::find_if(subscribers.begin(), subscribers.end(),
                                            [id](const Slot& slot) { return slot.id == id; });
            if (found == subscribers.end())
                continue;
            // A copy: the subscriber may end its own subscription while it runs.
            const Subscriber subscriber = found->subscriber;
            subscriber(arguments...);
        }
    }

private:
    struct Slot
    {
        size_t id;
        Subscriber subscriber;
    };
    struct Slots
    {
        size_t nextId = 0;
        std::vector<Slot> subscribers;
    };
    std::shared_ptr<Slots> m_slots = std::make_shared<Slots>();
};

} // namespace rampello
