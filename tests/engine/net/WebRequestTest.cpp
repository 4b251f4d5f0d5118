// Web requests against a real HTTP server on the loopback interface.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/WorkerPool.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture2D.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PngImage.h"
#include "tests/support/WorldFixture.h"

namespace {

using engine::HttpFields;
using engine::WebRequest;
using engine::WebResponse;
using testsupport::LoopbackReply;
using testsupport::LoopbackRequest;

// gtest builds a new fixture for each test, so each starts with its own server and the request
// counts below begin at zero.
class WebRequestTest : public testsupport::WorldFixture {
 protected:
  WebRequestTest() {
    server_.OnGet("/echo", [](const LoopbackRequest&) { return LoopbackReply{200, "echo"}; });
    server_.OnPost("/echo", [](const LoopbackRequest&) {
      return LoopbackReply{200, "{\"ok\":true}", "application/json", {{"X-Reply", "yes"}}};
    });
  }

  // Sends and runs frames until the response is delivered.
  WebResponse Fetch(const WebRequest& request, int maxFrames = 3000) {
    std::optional<WebResponse> got;
    request.Send([&](const WebResponse& r) { got = r; });
    EXPECT_TRUE(RunUntil([&] { return got.has_value(); }, maxFrames)) << request.url();
    // EXPECT_TRUE does not leave the function, so a request that isn't delivered within maxFrames
    // arrives here with got empty; the default response lets the caller's own checks go on.
    return got.value_or(WebResponse{});
  }

  LoopbackRequest OnlyRequest() {
    auto all = server_.requests();
    EXPECT_EQ(all.size(), 1u);
    // The size check above is not fatal, and back() on an empty vector is undefined, so no request
    // at all gives a blank one.
    return all.empty() ? LoopbackRequest{} : all.back();
  }

  testsupport::LoopbackServer server_;
};

TEST_F(WebRequestTest, GetSendsParametersInOrderPercentEncoded) {
  // zeta comes first and appears twice, which a container that sorts or merges names would spoil.
  // keep holds punctuation that stays unescaped, and empty must still be sent, with nothing after
  // its equals sign.
  const HttpFields query = {{"zeta", "last letter first"}, {"name", "Zoë Ünal"},   {"q", "a&b=c"},
                            {"empty", ""},                 {"plus", "1+1/2?"},     {"keep", "-._~"},
                            {"zeta", "again"}};
  WebResponse r = Fetch(WebRequest::Get(server_.url("/echo"), query));
  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.text, "echo");

  LoopbackRequest got = OnlyRequest();
  EXPECT_EQ(got.method, "GET");
  // Escapes are made per UTF-8 byte: ë is the two bytes C3 AB, so Zoë becomes Zo%C3%AB. A space
  // becomes %20, not a plus, and a real plus becomes %2B, so the two can't be confused.
  EXPECT_EQ(got.target,
            "/echo?zeta=last%20letter%20first&name=Zo%C3%AB%20%C3%9Cnal&q=a%26b%3Dc&empty="
            "&plus=1%2B1%2F2%3F&keep=-._~&zeta=again");
  EXPECT_EQ(got.query, query);
}

TEST_F(WebRequestTest, GetAppendsToAnExistingQuery) {
  Fetch(WebRequest::Get(server_.url("/echo?v=1"), {{"a", "b"}}));
  EXPECT_EQ(OnlyRequest().target, "/echo?v=1&a=b");
}

TEST_F(WebRequestTest, FormPostSendsFieldsInOrder) {
  const HttpFields fields = {{"score", "1200"}, {"nick", "Renée & co"}, {"blank", ""}, {"a", "="}};
  WebResponse r = Fetch(WebRequest::PostForm(server_.url("/echo"), fields));
  EXPECT_TRUE(r.ok()) << r.error;
  LoopbackRequest got = OnlyRequest();
  EXPECT_EQ(got.method, "POST");
  EXPECT_EQ(got.header("Content-Type"), "application/x-www-form-urlencoded");
  // A space is %20 in form bodies too, as it is in queries.
  EXPECT_EQ(got.body, "score=1200&nick=Ren%C3%A9e%20%26%20co&blank=&a=%3D");
  EXPECT_EQ(got.form, fields);
}

TEST_F(WebRequestTest, RawPostSendsBodyAndHeaders) {
  // The length is given because the body has a zero byte inside: 15 bytes of JSON, the zero and 4
  // of tail make 20. Built from the bare literal, the string would end at the zero.
  const std::string body = std::string("{\"run\":[1,2,3]}\0tail", 20);
  WebResponse r = Fetch(WebRequest::Post(server_.url("/echo"), body, "application/json",
                                         {{"X-Signature", "abc123"}}));
  EXPECT_TRUE(r.ok()) << r.error;
  EXPECT_EQ(r.text, "{\"ok\":true}");
  EXPECT_EQ(r.bytes.size(), r.text.size());
  EXPECT_EQ(r.headers["x-reply"], "yes");
  EXPECT_EQ(r.headers["content-type"], "application/json");
  LoopbackRequest got = OnlyRequest();
  EXPECT_EQ(got.body, body);
  EXPECT_EQ(got.header("Content-Type"), "application/json");
  EXPECT_EQ(got.header("X-Signature"), "abc123");
}

TEST_F(WebRequestTest, HeadersThatWouldBreakTheHeaderBlockAreRefused) {
  engine::LogCapture log;
  WebRequest request = WebRequest::Get(server_.url("/echo"));
  // A refused call leaves the earlier value in place, so X-Token stays good. The three refusals
  // counted below are the value with a line break, the name with a line break and the name with a
  // colon.
  request.SetRequestHeader("X-Token", "good").SetRequestHeader("X-Token", "v\r\nX-Evil: 1");
  request.SetRequestHeader("X-Bad\nName", "v").SetRequestHeader("X:Colon", "v");
  Fetch(request);
  LoopbackRequest got = OnlyRequest();
  EXPECT_EQ(got.header("X-Token"), "good");
  EXPECT_EQ(got.header("X-Evil"), "");
  EXPECT_EQ(log.count("refused"), 3);
}

TEST_F(WebRequestTest, HttpErrorStatusKeepsItsBody) {
  server_.OnGet("/gone", [](const LoopbackRequest&) { return LoopbackReply{404, "no such player"}; });
  WebResponse r = Fetch(WebRequest::Get(server_.url("/gone")));
  EXPECT_EQ(r.status, 404);
  EXPECT_EQ(r.text, "no such player");
  // A 404 is a complete reply, so error stays empty and only ok() turns false; error is for
  // requests that got no usable reply.
  EXPECT_TRUE(r.error.empty());
  EXPECT_FALSE(r.ok());
}

TEST_F(WebRequestTest, ReplyBeyondTheByteLimitIsAnError) {
  server_.OnGet("/big", [](const LoopbackRequest&) { return LoopbackReply{200, std::string(5000, 'x')}; });
  // The limit is inclusive: the 5000 byte body fails at 4999 and passes at 5000. On failure the
  // text is empty, not the first 4999 bytes.
  WebResponse cut = Fetch(WebRequest::Get(server_.url("/big")).setMaxReplyBytes(4999));
  EXPECT_FALSE(cut.ok());
  EXPECT_NE(cut.error.find("longer than 4999 bytes"), std::string::npos) << cut.error;
  EXPECT_TRUE(cut.text.empty());
  WebResponse whole = Fetch(WebRequest::Get(server_.url("/big")).setMaxReplyBytes(5000));
  EXPECT_TRUE(whole.ok()) << whole.error;
  EXPECT_EQ(whole.text.size(), 5000u);
}

TEST_F(WebRequestTest, RedirectsAreFollowedOnlyWhenAsked) {
  server_.OnGet("/old", [this](const LoopbackRequest&) {
    return LoopbackReply{302, "", "text/plain", {{"Location", server_.url("/echo")}}};
  });
  WebResponse stay = Fetch(WebRequest::Get(server_.url("/old")));
  EXPECT_EQ(stay.status, 302);
  EXPECT_EQ(server_.requestCount(), 1u);
  WebResponse follow = Fetch(WebRequest::Get(server_.url("/old")).setFollowRedirects(true));
  EXPECT_EQ(follow.status, 200);
  EXPECT_EQ(follow.text, "echo");
  EXPECT_EQ(follow.headers.count("location"), 0u);  // the final reply's headers only
}

TEST_F(WebRequestTest, SlowServerTimesOut) {
  server_.SetDelay(std::chrono::milliseconds(2000));
  auto start = std::chrono::steady_clock::now();
  // The timeout is in seconds. The reply would take 2 s, so finishing within 1.5 s shows the
  // request gave up early, with room for a slow machine.
  WebResponse r = Fetch(WebRequest::Get(server_.url("/echo")).setTimeout(0.3));
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.timedOut);
  EXPECT_NE(r.error.find("timeout"), std::string::npos) << r.error;
  EXPECT_FALSE(r.ok());
  EXPECT_LT(elapsed, std::chrono::milliseconds(1500));
}

TEST_F(WebRequestTest, DroppedConnectionIsAnError) {
  server_.SetDropConnections(true);
  WebResponse r = Fetch(WebRequest::Get(server_.url("/echo")));
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());
  // A drop and a timeout both give status 0; timedOut is what tells them apart.
  EXPECT_FALSE(r.timedOut);
  EXPECT_FALSE(r.ok());
  EXPECT_GE(server_.requestCount(), 1u);
}

TEST_F(WebRequestTest, RefusedConnectionIsAnError) {
  std::string url;
  {
    // This server only supplies a URL; it is destroyed at the end of the block, before the fetch,
    // so nothing should answer there.
    testsupport::LoopbackServer gone;
    url = gone.url("/echo");
  }
  WebResponse r = Fetch(WebRequest::Get(url));
  EXPECT_EQ(r.status, 0);
  EXPECT_FALSE(r.error.empty());
}

TEST_F(WebRequestTest, CompletesOnTheMainThreadOnlyWhenAFrameRuns) {
  const std::thread::id testThread = std::this_thread::get_id();
  std::optional<std::thread::id> calledOn;
  auto op = WebRequest::Get(server_.url("/echo")).Send([&](const WebResponse&) { calledOn = std::this_thread::get_id(); });

  // Wait, without running frames, until the reply has been handed over.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Polling the queue shows that the reply has arrived without running a frame, which would
  // deliver it. The deadline turns a lost reply into a failure, not a hang.
  while (engine::MainThreadQueue::Instance().Empty() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_FALSE(engine::MainThreadQueue::Instance().Empty());
  EXPECT_FALSE(calledOn.has_value());
  EXPECT_FALSE(op->isDone());

  world().Frame(1.0f / 60.0f);
  ASSERT_TRUE(calledOn.has_value());
  EXPECT_EQ(*calledOn, testThread);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(op->response().text, "echo");
}

struct Downloader : engine::MonoBehaviour {
  std::optional<WebResponse> result;
  // url is taken by value, so the coroutine's frame owns it even if the body runs after the
  // caller's temporary is gone. op likewise lives across the co_await.
  engine::Routine Download(std::string url) {
    auto op = WebRequest::Get(std::move(url)).Send();
    co_await engine::WaitFor(op);
    result = op->response();
  }
};

TEST_F(WebRequestTest, RoutineAwaitsTheOperation) {
  auto* downloader = engine::GameObject::Create("Downloader")->AddComponent<Downloader>();
  world().Frame(1.0f / 60.0f);
  downloader->StartCoroutine(downloader->Download(server_.url("/echo")));
  ASSERT_TRUE(RunUntil([&] { return downloader->result.has_value(); }));
  EXPECT_EQ(downloader->result->status, 200);
  EXPECT_EQ(downloader->result->text, "echo");
}

TEST_F(WebRequestTest, ReplyFromAnEndedWorldIsDropped) {
  server_.SetDelay(std::chrono::milliseconds(100));
  bool called = false;
  engine::WebRequestOperationPtr op;
  {
    // The request is sent while this second world exists, and the world is gone well before the
    // reply, which the server holds back for 100 ms.
    engine::World ended;
    op = WebRequest::Get(server_.url("/echo")).Send([&](const WebResponse&) { called = true; });
  }
  // Seeing the request at the server shows that it really went out. The 300 ms sleep outlasts the
  // delay, and the remaining world's frames would then run a callback wrongly kept.
  ASSERT_TRUE(server_.WaitForRequests(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  world().RunFrames(5);
  EXPECT_FALSE(called);
  EXPECT_FALSE(op->isDone());
}

TEST_F(WebRequestTest, TextureReplyIsDecoded) {
  const std::vector<uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 255};  // red, blue on one row
  server_.OnGet("/flag.png", [&](const LoopbackRequest&) {
    return LoopbackReply{200, testsupport::EncodePng(2, 1, rgba), "image/png"};
  });
  WebResponse r = Fetch(WebRequest::GetTexture(server_.url("/flag.png")));
  ASSERT_TRUE(r.ok()) << r.error;
  ASSERT_NE(r.texture, nullptr);
  EXPECT_EQ(r.texture->width(), 2);
  EXPECT_EQ(r.texture->height(), 1);
  EXPECT_EQ(r.texture->GetPixel32(1, 0).b, 255);

  WebResponse notPicture = Fetch(WebRequest::GetTexture(server_.url("/echo")));
  EXPECT_EQ(notPicture.status, 200);
  EXPECT_EQ(notPicture.texture, nullptr);
  EXPECT_FALSE(notPicture.error.empty());
  EXPECT_FALSE(notPicture.ok());
}

TEST_F(WebRequestTest, APictureOverTheSizeLimitIsNotDecoded) {
  const std::vector<uint8_t> rgba(4 * 3 * 4, 128);
  server_.OnGet("/wide.png", [&](const LoopbackRequest&) {
    return LoopbackReply{200, testsupport::EncodePng(4, 3, rgba), "image/png"};
  });
  // The picture is 4 wide and 3 high. A limit of 0 means none, 4 just admits it, and 3 refuses it
  // for its width although the height fits.
  struct Case {
    int limit;
    bool decoded;
  } cases[] = {{0, true}, {4, true}, {3, false}};
  for (const auto& c : cases) {
    WebResponse r = Fetch(WebRequest::GetTexture(server_.url("/wide.png")).setMaxTextureSize(c.limit));
    EXPECT_EQ(r.ok(), c.decoded) << c.limit;
    EXPECT_EQ(r.texture != nullptr, c.decoded) << c.limit;
  }
}

// Pictures are decoded on the worker pool, so the network thread goes on
// with other replies meanwhile: with every pool thread busy, a text reply
// still arrives and the picture waits for a free thread.
TEST_F(WebRequestTest, PicturesAreDecodedOffTheNetworkThread) {
  const std::vector<uint8_t> rgba = {255, 0, 0, 255};
  server_.OnGet("/dot.png", [&](const LoopbackRequest&) {
    return LoopbackReply{200, testsupport::EncodePng(1, 1, rgba), "image/png"};
  });
  // Shared with the blocking jobs, and the pool idle again before the test ends.
  auto release = std::make_shared<std::atomic<bool>>(false);
  struct Release {
    std::shared_ptr<std::atomic<bool>> flag;
    // Runs on every way out, a failed ASSERT included, which returns from the test at once.
    // Without it the jobs could hold the shared pool's threads into the next test.
    ~Release() {
      *flag = true;
      engine::WorkerPool::Shared().WaitIdle();
    }
  } releaseOnExit{release};
  // One blocker per thread is needed: with fewer, a free thread could decode the picture early and
  // the check before the release would fail.
  for (int i = 0; i < 4; ++i)  // the shared pool's threads
    engine::WorkerPool::Shared().Submit([release] {
      for (int ms = 0; ms < 10000 && !*release; ++ms) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });

  std::optional<WebResponse> picture;
  WebRequest::GetTexture(server_.url("/dot.png")).Send([&](const WebResponse& r) { picture = r; });
  EXPECT_EQ(Fetch(WebRequest::Get(server_.url("/echo"))).text, "echo");
  // Both requests must have reached the server, or the missing picture could just mean it was not
  // yet asked for. The five frames give a finished picture its chance to be delivered.
  ASSERT_TRUE(server_.WaitForRequests(2));
  world().RunFrames(5);
  EXPECT_FALSE(picture.has_value());

  *release = true;
  ASSERT_TRUE(RunUntil([&] { return picture.has_value(); }));
  ASSERT_NE(picture->texture, nullptr);
  EXPECT_EQ(picture->texture->GetPixel32(0, 0).r, 255);
}

TEST_F(WebRequestTest, LogNamesTheEndpointButNoSecrets) {
  // Each value that must stay out of the log carries the same marker, whether in a reply, query,
  // body, header or form, so one search at the end covers them all.
  server_.OnGet("/secret", [](const LoopbackRequest&) { return LoopbackReply{200, "reply-s3cr3t"}; });
  engine::LogCapture log;
  Fetch(WebRequest::Get(server_.url("/secret"), {{"token", "query-s3cr3t"}}));
  Fetch(WebRequest::Post(server_.url("/echo?key=url-s3cr3t"), "body-s3cr3t", "text/plain",
                         {{"Authorization", "header-s3cr3t"}}));
  Fetch(WebRequest::PostForm(server_.url("/echo"), {{"password", "form-s3cr3t"}}));
  // Set last, since it makes later requests fail. The failure message is checked too, because it
  // could also quote the query.
  server_.SetDropConnections(true);
  Fetch(WebRequest::Get(server_.url("/secret"), {{"token", "failed-s3cr3t"}}));

  EXPECT_TRUE(log.contains("GET http://127.0.0.1/secret -> 200, 12 bytes"));  // "reply-s3cr3t"
  EXPECT_TRUE(log.contains("POST http://127.0.0.1/echo -> 200"));
  EXPECT_TRUE(log.contains("GET http://127.0.0.1/secret failed"));
  for (const auto& line : log.lines()) EXPECT_EQ(line.text.find("s3cr3t"), std::string::npos) << line.text;
}

}  // namespace
