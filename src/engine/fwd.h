#pragma once

// The engine's types by name, so that a header can hold a Ref to one without including it.
namespace brinehold {

// scene
class Animator;
class Component;
class Object;
class Scene;

// physics
class Body;
class ClothFlag;
class Collider;
class DroneFlight;
class FloatingBody;
class Physics;
class Rope;
class Ship;
class SpringFollow;
class TwoBoneIk;
class Waves;

// graphics
class Camera;
class CameraBrain;
class FollowCamera;
class LensFlare;
class Light;
class LightBeam;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class Ocean;
class OrbitCamera;
class ParticleSystem;
class Sky;
class Terrain;
class Texture;
class VirtualCamera;
class WorldText;

// widgets
class Button;
class Canvas;
class ColorPicker;
class Control;
class Image;
class Joystick;
class Knob;
class PointerArea;
class Rect;
class ScrollView;
class Slider;
class Text;
class TextInput;
class Toggle;
class Typewriter;
class WidgetLine;

// audio
class AudioClip;
class AudioMixer;
class AudioSource;

// the outside world
class AudioDevice;
class Clock;
class Content;
class Device;
class FileSystem;
class Input;
class Preferences;
class RandomSource;
class Renderer;
class Typesetter;
struct OnlineServices;
struct Platform;

}  // namespace brinehold
