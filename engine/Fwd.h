#pragma once
// Forward declarations of the host's types, for headers that only name them (pointers, references,
// Ref<T> members). Include the type's own header where its members are used.

namespace engine {

// Objects, components and the world.
class Object;
class GameObject;
class Component;
class Behaviour;
class MonoBehaviour;
class Transform;
class ComponentClass;
class FieldVisitor;
template <class T>
class Ref;
class World;
class WorldService;
class WorldObserver;

// Scenes and resources.
class Scene;
class SceneManager;
class AsyncOperation;
class Resources;
struct SceneRegistration;
struct TemplateRegistration;

// Routines.
class Routine;
struct Coroutine;
struct WaitForSeconds;
struct WaitForSecondsRealtime;

// Values.
struct Vector2;
struct Vector3;
struct Color;
struct Rect;
struct Bounds;
class LayerMask;

// Physics.
class Rigidbody2D;
class Collider2D;
class BoxCollider2D;
class CircleCollider2D;
class CapsuleCollider2D;
class PolygonCollider2D;
class EdgeCollider2D;
class Collision2D;
struct RaycastHit2D;

// Rendering, sound and animation.
class Camera;
class Renderer;
class SpriteRenderer;
class Sprite;
class Texture;
class Material;
class TextMesh;
class AudioClip;
class AudioSource;
class Animator;
class ParticleSystem;
class PlayableDirector;
class VideoPlayer;

// UI.
class RectTransform;
class Canvas;
class CanvasGroup;
class CanvasScaler;
class Graphic;
class Image;
class RawImage;
class Text;
class Selectable;
class Button;
class Toggle;
class Slider;
class ScrollRect;
class EventSystem;
class PointerEventData;

}  // namespace engine
