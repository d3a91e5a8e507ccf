/*
 * Follows a pool of two Buoy copies through hand-out, growth, reuse and replacement. A Buoy counts
 * how often it is enabled, which shows whether a copy was woken before it was taken. The fixture
 * adds the pool and then runs one frame, so tests start with copies that have already sat through
 * a frame.
 */
#include "game/core/object_manager.h"
#include "support/test_scene.h"

namespace brinehold {
namespace {

struct Buoy : Component {
    int times_enabled = 0;
    void on_enable() override { ++times_enabled; }
};

class ObjectPool : public SceneTest {
protected:
    ObjectPool() { run_frames(1); }

    objectPooler& buoys = scene.add_object().add<ObjectManager>().add_pool(
        2, [](Object& parent) -> Object& { return parent.add_child().add<Buoy>().object(); });
};

TEST_F(ObjectPool, CopiesWaitUnusedAndTheFirstHiddenOneIsHandedOut) {
    ASSERT_EQ(buoys.pool.size(), 2u);
    EXPECT_EQ(buoys.pool[0]->get<Buoy>().times_enabled, 0);
    Buoy &first = buoys.take<Buoy>(), &second = buoys.take<Buoy>(), &grown = buoys.take<Buoy>();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(grown.times_enabled, 1);

    grown.hide();
    second.hide();
    // grown was hidden earlier, but second stands before it in the pool.
    EXPECT_EQ(&buoys.take<Buoy>(), &second);
}

TEST_F(ObjectPool, ACopyUnderAHiddenParentIsStillTaken) {
    buoys.shouldExpand = false;
    Object& closed_screen = scene.add_object();
    closed_screen.hide();
    buoys.GetPooledObject()->set_parent(closed_screen);
    buoys.GetPooledObject()->set_parent(closed_screen);
    // Both copies are out of sight under the hidden parent, yet they count as taken, and with
    // growth off none is left.
    EXPECT_FALSE(buoys.GetPooledObject());
}

TEST_F(ObjectPool, ACopyDestroyedWithItsParentIsReplaced) {
    Object& sold_boat = scene.add_object();
    buoys.GetPooledObject()->set_parent(sold_boat);
    sold_boat.destroy();
    EXPECT_NE(&buoys.take<Buoy>(), &buoys.take<Buoy>());
}

}  // namespace
}  // namespace brinehold
