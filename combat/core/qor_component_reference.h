#pragma once
#include "engine/core/ref.h"

namespace engine {
class Camera;
class RawImage;
class Slider;
class Text;
}  // namespace engine

namespace QORToolkit {

// A reference from toolkit data to a component of the scene. Holds what it found; finding
// it by name is the by-name references' part.
template <class T> class QOR_ComponentReference {
public:
    T* Get() const { return found.get(); }
    void Set(T* Component) { found = Component; }

private:
    engine::Ref<T> found;
};

using QOR_TextReference = QOR_ComponentReference<engine::Text>;
using QOR_RawImageReference = QOR_ComponentReference<engine::RawImage>;
using QOR_SliderReference = QOR_ComponentReference<engine::Slider>;
using QOR_CameraReference = QOR_ComponentReference<engine::Camera>;

}  // namespace QORToolkit
