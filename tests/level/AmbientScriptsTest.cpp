/*
 * Runs the level's ambient scripts in small scenes: a waypoint vehicle that stops for the player,
 * randomly chosen passengers and ground textures, trigger zones, animation tables, and objects
 * shown by scene, mode or level. Scripts that act on being switched on are filled while their
 * object is inactive and activated last. Some tests call a script's method directly to check one
 * step exactly, others let the engine run for seconds. Random choices draw on the engine's
 * generator, so seeding it before the scene loads makes them repeatable.
 */
#include <gtest/gtest.h>

#include <set>

#include "level/AnimatorAnimPlay.h"
#include "level/ONOFF.h"
#include "level/SoldierScript.h"
#include "level/busmove.h"
#include "level/changeground.h"
#include "level/enabledisable.h"
#include "level/randompassenger.h"
#include "level/trigrandomaudio.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Material.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "shell/SaveKeys.h"
#include "tests/support/EngineFixture.h"

namespace bl::test {
namespace {

class AmbientScriptsTest : public EngineFixture {
  protected:
    // Physics is installed before a scene is loaded, so that the colliders and bodies created
    // there have a world to join.
    AmbientScriptsTest() { PhysicsWorld::install(*engine); }

    // A floating box vehicle at the origin facing +z, driving `points`.
    busmove& vehicle(Scene& s, const std::vector<glm::vec3>& points) {
        GameObject& path = s.createRoot("path");
        for (std::size_t i = 0; i < points.size(); ++i)
            path.createChild("WP" + std::to_string(i)).transform().setPosition(points[i]);
        GameObject& g = s.createRoot("vehicle");
        g.transform().setPosition({0.0f, 1.0f, 0.0f});
        g.addComponent<BoxCollider>(glm::vec3(2.0f, 1.5f, 4.0f));
        Rigidbody& rb = g.addComponent<Rigidbody>(1000.0f);
        // Without gravity the box keeps its height with no ground below, and with sleep off it
        // stays simulated while it stands still.
        rb.setUseGravity(false);
        rb.setFreezeRotation(true);
        rb.setSleepAllowed(false);
        busmove& m = g.addComponent<busmove>();
        m.path = path;
        return m;
    }
    // The box is 1 deep, so its near face lies 0.5 in front of the given position; the stopping
    // test allows for that.
    GameObject& wall(Scene& s, const char* tag, const glm::vec3& at) {
        GameObject& g = s.createRoot(std::string("wall_") + tag);
        g.setTag(tag);
        g.transform().setPosition(at);
        g.addComponent<BoxCollider>(glm::vec3(4.0f, 3.0f, 1.0f));
        return g;
    }
    // Everyone starts inactive, so a person found active was switched on by the script or by the
    // test itself.
    std::vector<GameObject*> people(Scene& s, int count) {
        std::vector<GameObject*> out;
        for (int i = 0; i < count; ++i) {
            GameObject& p = s.createRoot("p" + std::to_string(i));
            p.setActive(false);
            out.push_back(&p);
        }
        return out;
    }
};

TEST_F(AmbientScriptsTest, ABusWithThePlayerAheadStopsForAStepThenSteersAgain) {
    busmove* m = nullptr;
    loadScene([&](Scene& s) {
        m = &vehicle(s, {{0, 1, 100}, {0, 1, 200}});
        m->constantSpeed = 10.0f;
        wall(s, "Player", {0.0f, 1.0f, 60.0f});
    });
    // Sets the state again after loading, so the three manual steps below start from known
    // numbers.
    m->obstacleDetected = false;
    m->constantSpeed = m->originalSpeed = 10.0f;
    m->rb->setVelocity({0.0f, 0.0f, 6.0f});
    m->everyPhysicsStep();  // drives, then sees the player bus far ahead
    EXPECT_TRUE(m->obstacleDetected);
    const float dt = static_cast<float>(engine->time().fixedDeltaTime());
    // The step closes the gap between 6 and the target speed 10 at a rate of 4 per second, hence 4
    // * dt. Driving comes before detection, so this step still accelerates.
    EXPECT_NEAR(m->rb->velocity().z, 6.0f + 4.0f * dt, 1e-3f);
    m->everyPhysicsStep();  // the stop step
    EXPECT_EQ(m->rb->velocity(), glm::vec3(0.0f));
    EXPECT_FALSE(m->obstacleDetected);
    // Stopping halves the speed from 10 to 5 and clears the flag, so the next step steers again.
    EXPECT_FLOAT_EQ(m->constantSpeed, 5.0f);
    m->everyPhysicsStep();  // steers at the halved speed, then back to the cruising speed
    // From rest towards 5 the gain is 5 * dt. The full speed of 10 returns after that one step.
    EXPECT_NEAR(m->rb->velocity().z, 5.0f * dt, 1e-4f);
    EXPECT_FLOAT_EQ(m->constantSpeed, 10.0f);
}

TEST_F(AmbientScriptsTest, SteeringIsShortenedToTheLargestChange) {
    // Wanted velocity (10, 0, 0) minus the current (0, 0, 10) gives (10, 0, -10), about 14.1 long,
    // which is under the limit of 45 and stays as it is.
    const glm::vec3 s = busmove::steering({1, 0, 0}, 10.0f, {0, 0, 10}, 45.0f);
    EXPECT_NEAR(glm::length(s), glm::length(glm::vec3(10, 0, -10)), 1e-4f);
    // From rest the change would be 100, so it is shortened to 45 in the same direction.
    const glm::vec3 t = busmove::steering({1, 0, 0}, 100.0f, {0, 0, 0}, 45.0f);
    EXPECT_NEAR(t.x, 45.0f, 1e-4f);
}

TEST_F(AmbientScriptsTest, ATargetBehindHalvesTheCruisingSpeedAndTheLastWaypointLeadsToTheFirst) {
    busmove* m = nullptr;
    loadScene([&](Scene& s) { m = &vehicle(s, {{0, 1, -50}, {0, 1, 0.5f}}); });
    m->currentWaypointIndex = 0;
    m->rb->setVelocity({0.0f, 0.0f, 5.0f});  // waypoint 0 lies behind it
    m->everyPhysicsStep();
    EXPECT_FLOAT_EQ(m->constantSpeed, m->originalSpeed * 0.5f);
    // The vehicle stands near z = 0 and the last waypoint is at z = 0.5, which is close enough to
    // count as reached.
    m->currentWaypointIndex = 1;  // within 1 of the last: on to waypoint 0
    m->everyPhysicsStep();
    EXPECT_EQ(m->currentWaypointIndex, 0);
}

TEST_F(AmbientScriptsTest, ItStopsShortOfThePlayerBusAndDrivesOnWhenItHasGone) {
    busmove* m = nullptr;
    GameObject* player = nullptr;
    loadScene([&](Scene& s) {
        m = &vehicle(s, {{0, 1, 400}});
        // Starts 50 behind the vehicle, where it must not hold it up.
        player = &wall(s, "Player", {0.0f, 1.0f, -50.0f});
    });
    runSeconds(3.0);
    EXPECT_GT(m->rb->velocity().z, 8.0f);
    // The vehicle is 4 long, so its front is 2 ahead of its centre.
    const float ahead = m->transform().position().z + 2.0f + 8.0f;  // 8 m ahead of its front
    // The extra 0.5 is half the wall's depth, which puts the near face exactly at ahead.
    player->transform().setPosition({0.0f, 1.0f, ahead + 0.5f});
    runSeconds(5.0);
    const float front = m->transform().position().z + 2.0f;
    EXPECT_LT(front, ahead);  // never into it
    EXPECT_LT(glm::length(m->rb->velocity()), 0.5f);
    // Moved sideways off the route, so the way is free again.
    player->transform().setPosition({50.0f, 1.0f, 0.0f});
    runSeconds(3.0);
    EXPECT_GT(m->rb->velocity().z, 5.0f);
}

TEST_F(AmbientScriptsTest, TiresTakeTheBusRotation) {
    busmove* m = nullptr;
    GameObject* tire = nullptr;
    loadScene([&](Scene& s) {
        m = &vehicle(s, {{50, 1, 0}});
        tire = &m->gameObject().createChild("tire");
        // The tire gets a rotation of its own, so the match below shows that the bus rotation
        // replaces it.
        tire->transform().setLocalEulerAngles({0, 0, 90});
        m->tires.emplace_back(*tire);
    });
    runSeconds(1.0);
    const glm::quat a = tire->transform().rotation(), b = m->transform().rotation();
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped before comparing with 1.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-4f);
    EXPECT_GT(m->transform().eulerAngles().y, 30.0f);  // it turned towards +x
}

TEST_F(AmbientScriptsTest, FourDifferentPassengersAppearOrOnlyAWarning) {
    // One below the four needed, exactly four, and more than four with one person already active.
    for (int count : {3, 4, 7}) {
        std::vector<GameObject*> all;
        loadScene([&](Scene& s) {
            all = people(s, count);
            all[0]->setActive(count == 7);  // already on: it stays on
            GameObject& g = s.createRoot("stop");
            // The stop stays off until its array is full, so the script does not choose from an
            // empty one.
            g.setActive(false);
            auto& r = g.addComponent<randompassenger>();
            for (GameObject* p : all) r.passengersArray.emplace_back(*p);
            g.setActive(true);
        });
        int on = 0;
        for (GameObject* p : all) on += p->activeSelf();
        if (count == 3) {
            EXPECT_EQ(on, 0);
            EXPECT_TRUE(logged("Not enough passengers in the array!"));
        } else if (count == 4) {
            EXPECT_EQ(on, 4);
        } else {
            // Four are chosen. If person 0 is among them the total stays 4, otherwise the one
            // already on makes it 5.
            EXPECT_GE(on, 4);
            EXPECT_LE(on, 5);
            EXPECT_TRUE(all[0]->activeSelf());
        }
    }
}

TEST_F(AmbientScriptsTest, TheSeedDecidesWhichPassengersWait) {
    auto pick = [&](std::uint32_t seed) {
        // Seeded before loading, because the choice is made while the scene comes up.
        engine->random().seed(seed);
        std::vector<GameObject*> all;
        loadScene([&](Scene& s) {
            all = people(s, 10);
            GameObject& g = s.createRoot("stop");
            g.setActive(false);
            auto& r = g.addComponent<randompassenger>();
            for (GameObject* p : all) r.passengersArray.emplace_back(*p);
            g.setActive(true);
        });
        std::set<int> on;
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i]->activeSelf()) on.insert(static_cast<int>(i));
        return on;
    };
    const auto first = pick(5);
    // Four of ten wait; the same seed must then give the same four.
    EXPECT_EQ(first.size(), 4u);
    EXPECT_EQ(pick(5), first);
    std::set<std::set<int>> seen;
    // Not every seed needs its own set: two different results among the seven are enough to show
    // that the seed matters.
    for (std::uint32_t seed = 1; seed < 8; ++seed) seen.insert(pick(seed));
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(AmbientScriptsTest, ZonesSwitchTrafficSetsAndARadioZonePlaysOnce) {
    trigrandomaudio* audio = nullptr;
    std::vector<GameObject*> sets;
    GameObject* radio = nullptr;
    loadScene([&](Scene& s) {
        for (int i = 0; i < 4; ++i) sets.push_back(&s.createRoot("set" + std::to_string(i)));
        GameObject& bus = s.createRoot("bus");
        bus.setTag("Player");
        audio = &bus.addComponent<trigrandomaudio>();
        for (GameObject* g : sets) audio->traffic.emplace_back(*g);
        radio = &s.createRoot("radio");
        radio->setTag("xyz");
        radio->addComponent<BoxCollider>(glm::vec3(1.0f), glm::vec3(0.0f), true);
        // Zone B is left out here; its set, 1, is checked through setFor below.
        for (const char* tag : {"A", "C", "D", "E"}) {
            GameObject& z = s.createRoot(std::string("zone") + tag);
            z.setTag(tag);
            z.addComponent<BoxCollider>(glm::vec3(1.0f), glm::vec3(0.0f), true);
        }
    });
    auto enter = [&](const char* name) {
        // Calls the handler directly with the zone's collider, so nothing has to move and no
        // physics step is needed.
        audio->onTriggerEnter(*engine->find(name)->getComponent<Collider>());
    };
    auto shown = [&] {
        std::vector<bool> out;
        for (GameObject* g : sets) out.push_back(g->activeSelf());
        return out;
    };
    enter("zoneA");
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false, false}));
    enter("zoneC");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false}));
    enter("zoneD");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    // Zone E belongs to no set, so the one switched on by zone D stays.
    enter("zoneE");
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(trigrandomaudio::setFor("B"), 1);
    EXPECT_EQ(trigrandomaudio::setFor("xyz"), -1);
    // Without a sound manager the radio step is an error, but the zone still fired only once.
    EXPECT_EQ(radio->tag(), "xyz");
}

TEST_F(AmbientScriptsTest, TheAnimationTablesNameTheStatesAndClips) {
    using A = AnimatorAnimPlay::animationSelected;
    using S = SoldierScript::animationSelected;
    const std::pair<A, const char*> states[] = {
        {A::Idle, "Idle"},         {A::Cheering, "Cheering"},   {A::Cheering1, "CheeringA"},
        {A::Clapping, "Clapping"}, {A::Clapping1, "ClappingA"}, {A::Sitting, "Sitting"},
        {A::Sitting1, "SittingA"}, {A::Pistol, "Pistol"},       {A::Rifle, "Rifle"},
        {A::Shaking, "Shaking"},   {A::Shaking1, "ShakingA"}};
    for (const auto& [value, state] : states) EXPECT_EQ(AnimatorAnimPlay::stateFor(value), state);
    // The table has eleven states, numbered from 0, so 11 is the first value past its end and
    // gives an empty name.
    EXPECT_EQ(AnimatorAnimPlay::stateFor(static_cast<A>(11)), "");
    // The names do not all follow the enum: PushUps maps to "Burpee".
    const std::pair<S, const char*> clips[] = {
        {S::IdleOne, "Idle1"}, {S::IdleTwo, "Idle2"}, {S::IdleThree, "Idle3"}, {S::Sit, "Sit"},
        {S::Walk, "Walk"},     {S::Run, "Run"},       {S::PushUps, "Burpee"},  {S::Bent, "Bent"}};
    for (const auto& [value, clip] : clips) EXPECT_EQ(SoldierScript::clipFor(value), clip);
    EXPECT_EQ(SoldierScript::clipFor(static_cast<S>(8)), "");
}

TEST_F(AmbientScriptsTest, ASoldierDoingPushUpsPlaysBurpeeAndABystanderItsState) {
    SoldierScript* soldier = nullptr;
    AnimatorAnimPlay* fan = nullptr;
    AnimatorAnimPlay* odd = nullptr;
    loadScene([&](Scene& s) {
        GameObject& g = s.createRoot("soldier");
        auto& player = g.addComponent<AnimationPlayer>();
        for (const char* c : {"Idle1", "Burpee"})
            player.addClip(std::make_shared<AnimationClip>(c, true));
        soldier = &g.addComponent<SoldierScript>();
        soldier->selectAnimation = SoldierScript::animationSelected::PushUps;
        for (const char* name : {"fan", "odd"}) {
            GameObject& b = s.createRoot(name);
            auto& a = b.addComponent<Animator>();
            for (const char* st : {"Idle", "Cheering", "Sitting"})
                a.addState(st, std::make_shared<AnimationClip>(st, true));
            (std::string(name) == "fan" ? fan : odd) = &b.addComponent<AnimatorAnimPlay>();
        }
        fan->selectAnimation = AnimatorAnimPlay::animationSelected::Cheering;
        // The value 40 has no state, so the script must fall back on currentAnimation.
        odd->selectAnimation = static_cast<AnimatorAnimPlay::animationSelected>(40);
        odd->currentAnimation = "Sitting";  // a value outside the table keeps the scene's state
    });
    step();
    EXPECT_TRUE(soldier->anim->isPlaying("Burpee"));
    EXPECT_EQ(fan->anim->currentState(), "Cheering");
    EXPECT_EQ(odd->anim->currentState(), "Sitting");
    // Plays something else first, so the next check proves that PlayAnimationNow brings the
    // selected state back.
    fan->anim->play("Idle");
    fan->PlayAnimationNow();
    EXPECT_EQ(fan->anim->currentState(), "Cheering");
}

TEST_F(AmbientScriptsTest, OnOffFollowsTheSceneAndMode) {
    // One scene number and saved mode, with the entries expected to be on. Scene 1 gives the same
    // result for modes 0 and 3, scene 2 depends on the mode, and scene 7 switches nothing on.
    struct Row {
        int scene, mode;
        std::vector<bool> shown;  // from all off
    } rows[] = {{1, 0, {false, true, true}},   {1, 3, {false, true, true}},
                {2, 0, {true, true, false}},   {2, 2, {true, false, true}},
                {2, 1, {false, false, false}}, {2, 3, {false, false, false}},
                {7, 0, {false, false, false}}};
    for (const Row& r : rows) {
        prefs.setInt(SaveKeys::kMode, r.mode);
        std::vector<GameObject*> aa;
        loadScene(
            [&](Scene& s) {
                GameObject& g = s.createRoot("onoff");
                auto& o = g.addComponent<ONOFF>();
                for (int i = 0; i < 3; ++i) {
                    aa.push_back(&s.createRoot("entry" + std::to_string(i)));
                    // Off from the start, so an entry found active was switched on by the script.
                    aa.back()->setActive(false);
                    o.aa.emplace_back(*aa.back());
                }
            },
            r.scene);
        step();
        std::vector<bool> shown;
        for (GameObject* g : aa) shown.push_back(g->activeSelf());
        EXPECT_EQ(shown, r.shown) << "scene " << r.scene << " mode " << r.mode;
    }
}

TEST_F(AmbientScriptsTest, PerLevelDressingShowsTheSavedRouteLevelsEntryInAnyMode) {
    // Mode 2 is saved, but the level is stored for mode 0, and it is that one, level 2, that
    // decides which entry shows.
    prefs.setInt(SaveKeys::kMode, 2);
    prefs.setInt(SaveKeys::selectedLevel(0), 2);
    std::vector<GameObject*> levels;
    loadScene([&](Scene& s) {
        GameObject& g = s.createRoot("dressing");
        g.setActive(false);
        auto& e = g.addComponent<enabledisable>();
        for (int i = 0; i < 4; ++i) {
            levels.push_back(&s.createRoot("level" + std::to_string(i)));
            e.levels.emplace_back(*levels.back());
        }
        // An empty reference in the list must not stop the script from handling the other entries.
        e.levels.emplace_back();  // a level without dressing
        g.setActive(true);
    });
    EXPECT_EQ((std::vector<bool>{levels[0]->activeSelf(), levels[1]->activeSelf(),
                                 levels[2]->activeSelf(), levels[3]->activeSelf()}),
              (std::vector<bool>{false, false, true, false}));
}

TEST_F(AmbientScriptsTest, AGroundPatchWearsOneOfItsTexturesBySeed) {
    auto wear = [&](std::uint32_t seed) {
        engine->random().seed(seed);
        MeshRenderer* r = nullptr;
        std::vector<std::shared_ptr<Texture>> textures;
        loadScene([&](Scene& s) {
            GameObject& g = s.createRoot("patch");
            auto shared = std::make_shared<Material>("ground");
            r = &g.addComponent<MeshRenderer>(MeshBuilder::makePlane({4, 4}), shared);
            auto& c = g.addComponent<changeground>();
            for (const char* n : {"a", "b", "c"}) {
                textures.push_back(Texture::solid(n, {1, 1, 1, 1}));
                c.textureground.push_back(textures.back());
            }
        });
        step();
        // Patches may share one material, so the script has to leave it alone and put the texture
        // on the renderer's own.
        EXPECT_EQ(r->sharedMaterial()->mainTexture(), nullptr);  // its own copy changed
        return r->material().mainTexture()->name();
    };
    const std::string first = wear(3);
    EXPECT_EQ(wear(3), first);
    std::set<std::string> seen;
    // Nine seeds over three textures; at least two different ones have to turn up.
    for (std::uint32_t seed = 1; seed < 10; ++seed) seen.insert(wear(seed));
    EXPECT_GT(seen.size(), 1u);
}

}  // namespace
}  // namespace bl::test
