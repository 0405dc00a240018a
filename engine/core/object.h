#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// Identity of an engine object: a slot and the generation that slot had when the object
// took it, so a handle to a destroyed object never finds a newer one.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool valid() const { return generation != 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Thrown when code uses a reference whose object is gone.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return id_; }
    int GetInstanceID() const { return static_cast<int>(id_.index); }
    // False once destroyed, even while a running dispatch still holds its memory.
    bool alive() const;

private:
    ObjectId id_;
};

// Slot table of live objects. Engine-wide, as object identity is.
class ObjectTable {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static Object* Find(ObjectId id) {
        auto& s = slots();
        if (id.index >= s.size()) return nullptr;
        const Slot& slot = s[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 0;
    };
    // Inline, as every handle's look-up starts here; slot 0 stays empty: a zero id is null.
    static std::vector<Slot>& slots() {
        static std::vector<Slot> table(1);
        return table;
    }
    static std::vector<std::uint32_t>& freeSlots();
};

inline bool Object::alive() const { return ObjectTable::Find(id_) == this; }

}  // namespace engine
