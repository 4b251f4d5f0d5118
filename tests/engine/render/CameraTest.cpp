/*
 * Checks the camera's conversions between world, viewport and screen positions, and how the main
 * camera is chosen. The fixture fixes the screen at 1280 by 720 and builds cameras from a position
 * and Euler angles, so the expected pixels can be worked out by hand. Screen positions count from
 * the bottom left, and their z is a depth in world units. Tests that loop destroy their camera
 * before building the next one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"

using namespace engine;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Screen::SetResolution(1280, 720); }
  // The resolution is static state, so it is reset for tests that follow.
  void TearDown() override { Screen::ResetForTests(); }

  Camera* makeCamera(const std::string& name, const Vector3& pos, const Vector3& euler) {
    GameObject* go = GameObject::Create(name);
    go->transform()->setPosition(pos);
    go->transform()->setEulerAngles(euler);
    return go->AddComponent<Camera>();
  }
  World world;
};

void expectNear(const Vector3& a, const Vector3& b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, WorldScreenRoundTrip) {
  struct Case {
    bool ortho;
    Vector3 camPos;
    Vector3 camEuler;
    Vector3 world;
  };
  const Case cases[] = {
      {false, {0, 0, 0}, {0, 0, 0}, {1.5f, -2.0f, 10.0f}},
      {false, {3, 2, -10}, {15, 30, 0}, {4.0f, 1.0f, 20.0f}},
      {false, {0, 5, 0}, {0, 0, 20}, {-3.0f, 6.0f, 50.0f}},
      {true, {0, 0, -5}, {0, 0, 0}, {2.0f, -1.0f, 3.0f}},
      {true, {1, 1, 1}, {0, 90, 0}, {10.0f, 2.0f, 0.5f}},
  };
  for (const Case& c : cases) {
    Camera* cam = makeCamera("cam", c.camPos, c.camEuler);
    cam->setOrthographic(c.ortho);
    const Vector3 screen = cam->WorldToScreenPoint(c.world);
    // The depth in screen.z is what makes the way back possible: x and y alone fix only a line of
    // sight.
    expectNear(cam->ScreenToWorldPoint(screen), c.world, 1e-3f);
    // z is the distance in front of the camera.
    const Vector3 view = cam->worldToCameraMatrix().MultiplyPoint3x4(c.world);
    EXPECT_NEAR(screen.z, view.z, 1e-4f);
    // Destroyed at once instead of at the end of a frame, since no frame is run here.
    DestroyImmediate(cam->gameObject());
  }
}

TEST_F(CameraTest, KnownScreenPositions) {
  Camera* cam = makeCamera("cam", {0, 0, 0}, {0, 0, 0});
  cam->setFieldOfView(90.0f);
  // At 90 degrees the top edge of the view at distance d is d above the axis.
  expectNear(cam->WorldToScreenPoint({0, 10, 10}), {640, 720, 10}, 1e-3f);
  // A point on the axis lands in the middle, 1280 / 2 = 640 and 720 / 2 = 360, at any depth.
  expectNear(cam->WorldToScreenPoint({0, 0, 5}), {640, 360, 5}, 1e-3f);
  cam->setOrthographic(true);
  // The orthographic size is half the height of the view, so y = 5 reaches the top edge at 720
  // however far away the point is.
  cam->setOrthographicSize(5.0f);
  expectNear(cam->WorldToScreenPoint({0, 5, 100}), {640, 720, 100}, 1e-3f);
}

TEST_F(CameraTest, RayThroughScreenCentreFollowsForward) {
  for (bool ortho : {false, true}) {
    Camera* cam = makeCamera("cam", {1, 2, 3}, {20, 45, 0});
    cam->setOrthographic(ortho);
    const Ray ray = cam->ScreenPointToRay({640, 360, 0});
    const Vector3 forward = cam->transform()->forward();
    expectNear(ray.direction, forward, 1e-4f);
    // The ray starts on the near plane, not at the camera. At the screen centre this holds for
    // both projections, because the central ray runs along the camera's axis.
    expectNear(ray.origin, Vector3{1, 2, 3} + forward * cam->nearClipPlane(), 1e-4f);
    DestroyImmediate(cam->gameObject());
  }
}

TEST_F(CameraTest, ViewportRectPlacesPointsAndSetsAspect) {
  Camera* cam = makeCamera("right half", {0, 0, 0}, {0, 0, 0});
  // The rect is in fractions of the screen: x from 640 to 1280 over the full height. Its centre is
  // at pixel 640 + 640 / 2 = 960, yet still at 0.5 in the camera's own viewport.
  cam->setRect({0.5f, 0.0f, 0.5f, 1.0f});
  EXPECT_FLOAT_EQ(cam->aspect(), 640.0f / 720.0f);
  EXPECT_EQ(cam->pixelWidth(), 640);
  const Vector3 s = cam->WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(s.x, 960.0f, 1e-3f);
  EXPECT_NEAR(s.y, 360.0f, 1e-3f);
  const Vector3 v = cam->WorldToViewportPoint({0, 0, 10});
  EXPECT_NEAR(v.x, 0.5f, 1e-5f);

  cam->setRect({-0.5f, 0.5f, 2.0f, 1.0f});  // clamped into the screen
  // The rect spanned -0.5 to 1.5 across and 0.5 to 1.5 upwards. Cut to the range 0 to 1, this
  // leaves a width of 1 and a height of 0.5.
  EXPECT_FLOAT_EQ(cam->rect().x, 0.0f);
  EXPECT_FLOAT_EQ(cam->rect().width, 1.0f);
  EXPECT_FLOAT_EQ(cam->rect().height, 0.5f);

  cam->setRect({0, 0, 1, 1});
  cam->setTargetTexture(RenderTexture::Create(200, 100, 16));  // a target replaces the screen
  EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
  // The pixels are now those of the 200 by 100 target, so the centre is at x = 100.
  EXPECT_NEAR(cam->WorldToScreenPoint({0, 0, 10}).x, 100.0f, 1e-3f);
}

TEST_F(CameraTest, MainIsFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera* other = makeCamera("Mirror", {0, 0, 0}, {0, 0, 0});
  Camera* first = makeCamera("Main Camera", {0, 0, 0}, {0, 0, 0});
  first->gameObject()->setTag("MainCamera");
  Camera* second = makeCamera("Spare", {0, 0, 0}, {0, 0, 0});
  second->gameObject()->setTag("MainCamera");
  EXPECT_EQ(Camera::main(), first);
  EXPECT_EQ(Camera::allCamerasCount(), 3);

  first->setEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Disabled cameras and those on inactive objects drop out of the list, which leaves only the
  // untagged one.
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
  first->setEnabled(true);
  // The second camera is still inactive, so the first is the only tagged candidate again.
  EXPECT_EQ(Camera::main(), first);
  EXPECT_EQ(GameObject::Find("Main Camera")->GetComponent<Camera>(), first);
}

}  // namespace
