#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A delegate event: handlers are called in the order they subscribed. A handler added or
// removed while the event runs takes effect from the next call.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler, const void* owner = nullptr) {
        handlers_.push_back({++next_, owner, std::move(handler)});
        return next_;
    }
    void Unsubscribe(Token token) {
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }
    void UnsubscribeOwner(const void* owner) {
        std::erase_if(handlers_, [owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() { handlers_.clear(); }
    bool Contains(Token token) const {
        for (const Entry& e : handlers_)
            if (e.token == token) return true;
        return false;
    }
    std::size_t count() const { return handlers_.size(); }
    bool empty() const { return handlers_.empty(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& e : snapshot)
            if (Contains(e.token)) e.handler(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        Token token;
        const void* owner;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Token next_ = 0;
};

}  // namespace engine
