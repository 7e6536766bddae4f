// Running tweens allocate nothing per frame: records are pooled and callbacks are shared.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};
}  // namespace

namespace {
void* Allocate(std::size_t size) {
    if (gCounting.load(std::memory_order_relaxed)) ++gAllocations;
    return std::malloc(size == 0 ? 1 : size);
}
}  // namespace

// Counts allocations while a test asks. Every plain form is replaced so that each pair stays in
// malloc's family (which the sanitizer still checks); aligned forms keep the default pairing.
// Optimised g++ inlines these and then takes free() for a mismatch of the new it sees; the pairs
// are malloc and free by design.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace engine::tweentest {
namespace {

using Allocations = TweenFixture;

TEST_F(Allocations, RunningTweensAllocateNothingPerFrame) {
    std::vector<float> values(200, 0.0f);
    for (float& v : values) {
        Tweens::To([&v] { return v; }, [&v](float n) { v = n; }, 1.0f, 0.5f)
            .Loops(-1, LoopType::Yoyo)
            .OnUpdated([] {})
            .OnLoopDone([] {});
    }
    Transform* box = GameObject::Create("Box")->transform();
    TransformTweens::LocalJump(box, Vector3(1, 0, 0), 1.0f, 2, 0.3f).Loops(-1);
    Sequence s = Tweens::NewSequence().Loops(-1, LoopType::Yoyo);
    s.Then(TweenX(1.0f, 0.2f)).Call([] {}).Then(TweenY(1.0f, 0.2f));
    Frames(3);  // everything has started

    gAllocations = 0;
    gCounting = true;
    Tween counted = Tweens::DelayedCall(100.0f, [big = std::vector<int>(8)] {});
    gCounting = false;
    EXPECT_GT(gAllocations.load(), 0) << "making a tween is seen by the counter";

    gAllocations = 0;
    gCounting = true;
    Frames(120);
    gCounting = false;
    EXPECT_EQ(gAllocations.load(), 0);
}

}  // namespace
}  // namespace engine::tweentest
