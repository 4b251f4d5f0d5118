#pragma once
// Show and press effects of a button: an opening and a closing scale
// animation along curves (on x, y or both; z follows either), a lens flare
// whose brightness follows its own curve during the opening, staying on
// another object, and a tint of its sprite while a finger touches it
// (found by a ray from each "GUI Camera"). The animations run on unscaled
// frame time, so they play in full behind a paused race.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/LensFlare.h"
#include "engine/render/SpriteRenderer.h"

class ButtonEffect : public engine::MonoBehaviour {
 public:
  static constexpr const char* kGuiCameraName = "GUI Camera";
  static constexpr float kTouchRayLength = 10.0f;

  // ---- authored ----
  bool _ActivarScaleInicio = false;
  bool _ActivarScaleFin = false;
  engine::AnimationCurve ACInicio;
  engine::AnimationCurve ACFin;
  bool _EscalarX = true;
  bool _EscalarY = true;
  engine::Ref<engine::GameObject> _pos;
  bool _conFlare = false;
  engine::AnimationCurve ACLens;
  engine::Ref<engine::LensFlare> _flare;
  bool _ActivarEfectoColor = false;
  engine::Color _Cambio_Color = engine::Color::gray();

  // Switch an animation on or off; each answers its length times the time
  // scale.
  float setAnimacionBoton(bool val);
  float setAnimacionBotonEnd(bool val);

  float TimerAnim() const { return _TimerAnim; }

  void Start() override;
  void Update() override;

 private:
  void StepOpening();
  void StepClosing();
  void ApplyScale(float v);
  void Tint();

  float _MaxTimerAnim = 0.0f;
  float _MaxTimerAnimEnd = 0.0f;
  float _TimerAnim = 0.0f;
  engine::Vector3 _ScalaOriginal = engine::Vector3::one();
  engine::Ref<engine::SpriteRenderer> _Sprite;
  engine::Color _OrigColor = engine::Color::white();
};
