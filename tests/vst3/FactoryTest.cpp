// Loads the built bundle with Steinberg's own module loader and checks what a
// host reads from the factory before creating anything.
#include "public.sdk/source/vst/hosting/module.h"
#include "pluginterfaces/base/funknown.h"
#include "pluginterfaces/base/ipluginbase.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace
{
using Bytes = std::array<unsigned char, 16>;

// Four 32-bit words; the last two are the manufacturer and plug-in codes.
Bytes classId (Steinberg::uint32 w1, Steinberg::uint32 w2)
{
    // The first two words differ per class; e.g. classId (0xABCDEF01, 0x9182FAEB) is the audio
    // component's ID in the table below.
    const Steinberg::uint32 words[] { w1, w2, 0x54767361 /* Tvsa */, 0x43713734 /* Cq74 */ };
    Steinberg::TUID tuid;
    // The SDK's own macro applies the platform's byte order (COM order on Windows).
    const Steinberg::FUID fuid (words[0], words[1], words[2], words[3]);
    // Yields the 16 raw bytes the factory reports, so the expected IDs can be written as words
    // whatever the platform's byte order.
    fuid.toTUID (tuid);
    Bytes bytes;
    std::memcpy (bytes.data(), tuid, 16);
    return bytes;
}

// Copies the UID's 16 bytes into the same array type classId returns, so EXPECT_EQ compares them
// byte for byte.
Bytes bytesOf (const VST3::UID& uid)
{
    Bytes bytes;
    std::memcpy (bytes.data(), uid.data(), 16);
    return bytes;
}

class Factory : public testing::Test
{
protected:
    // Loads the bundle once for every test in the suite and prints the loader's error text if
    // loading fails.
    static void SetUpTestSuite()
    {
        std::string error;
        module = VST3::Hosting::Module::create (CQ74_BUNDLE, error);
        ASSERT_TRUE (module) << error;
    }

    // Releases the module after the suite's last test.
    static void TearDownTestSuite() { module.reset(); }

    static inline VST3::Hosting::Module::Ptr module;
};
}

TEST_F (Factory, Information)
{
    const auto info = module->getFactory().info();
    EXPECT_EQ (info.vendor(), "Torvessa");
    EXPECT_EQ (info.url(), "");
    EXPECT_EQ (info.email(), "");
    // kUnicode must be the only flag set, and the next check pins its numeric value at 16.
    EXPECT_EQ (info.flags(), Steinberg::PFactoryInfo::kUnicode);
    EXPECT_EQ (info.flags(), 16);
}

TEST_F (Factory, ThreeClassesInOrder)
{
    // Entries are compared index by index with expected, so a factory listing the same classes in
    // another order fails.
    const auto classes = module->getFactory().classInfos();
    ASSERT_EQ (classes.size(), 3u);

    // Both real classes carry flags 2, while the compatibility class has flags 0 and no
    // subcategories; name, vendor, version and SDK version are the same for all three and are
    // checked in the loop.
    const struct
    {
        const char* category;
        Steinberg::uint32 flags;
        const char* subCategories;
        Bytes id;
    } expected[] {
        { "Audio Module Class", 2, "Instrument|Synth|Mono", classId (0xABCDEF01, 0x9182FAEB) },
        { "Component Controller Class", 2, "Instrument|Synth|Mono", classId (0xABCDEF01, 0x1234ABCD) },
        { "Plugin Compatibility Class", 0, "", classId (0xABCDEF01, 0xC0DEF00D) },
    };

    for (size_t i = 0; i < classes.size(); ++i)
    {
        const auto& c = classes[i];
        const auto& e = expected[i];
        // Labels every failure in this iteration with the class category.
        SCOPED_TRACE (e.category);
        EXPECT_EQ (c.category(), e.category);
        EXPECT_EQ (c.name(), "Corvane Quillet 74");
        EXPECT_EQ (c.classFlags(), e.flags);
        EXPECT_EQ (c.subCategoriesString(), e.subCategories);
        EXPECT_EQ (c.vendor(), "Torvessa");
        EXPECT_EQ (c.version(), "1.0.2");
        EXPECT_EQ (c.sdkVersion(), "VST 3.7.12");
        EXPECT_EQ (c.cardinality(), Steinberg::PClassInfo::kManyInstances);
        EXPECT_EQ (bytesOf (c.ID()), e.id);
    }
}

// On Windows nothing is checked; elsewhere the expected bytes are the four words in big-endian
// order.
TEST_F (Factory, ClassIdsAreBigEndianWordsOnThisPlatform)
{
#if ! SMTG_OS_WINDOWS
    const Bytes audioComponent { 0xAB, 0xCD, 0xEF, 0x01, 0x91, 0x82, 0xFA, 0xEB,
                                 'T', 'v', 's', 'a', 'C', 'q', '7', '4' };
    EXPECT_EQ (bytesOf (module->getFactory().classInfos()[0].ID()), audioComponent);
#endif
}

TEST_F (Factory, ComponentOffersJucesPrivateProcessorInterface)
{
    const auto classes = module->getFactory().classInfos();
    // Creates the first class, the audio component, and queries it for an interface ID built by
    // the same classId helper.
    auto component = module->getFactory().createInstance<Steinberg::IPluginBase> (classes[0].ID());
    ASSERT_TRUE (component);

    const auto id = classId (0x0101ABAB, 0xABCDEF01);
    Steinberg::TUID tuid;
    std::memcpy (tuid, id.data(), 16);
    void* juceInterface = nullptr;
    // A successful queryInterface adds a reference, which is released below so the component is
    // not left with an extra count.
    EXPECT_EQ (component->queryInterface (tuid, &juceInterface), Steinberg::kResultOk);
    ASSERT_NE (juceInterface, nullptr);
    static_cast<Steinberg::FUnknown*> (juceInterface)->release();
}
