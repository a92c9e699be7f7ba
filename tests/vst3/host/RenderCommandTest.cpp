// cq74 render, run as a separate process the way a user runs it.
#include <juce_audio_formats/juce_audio_formats.h>

#include <gtest/gtest.h>

namespace
{
// An exit code of -1 stays when the process could not start or did not finish in time.
struct Run
{
    int exitCode = -1;
    juce::String output; // stdout and stderr together
};

// The executable comes first and the arguments follow. Output is read before waiting, and the wait
// is capped at 120 seconds.
Run cq74 (const juce::StringArray& args)
{
    juce::StringArray command { CQ74_HOST_EXE };
    command.addArray (args);
    juce::ChildProcess process;
    Run run;
    if (! process.start (command, juce::ChildProcess::wantStdOut | juce::ChildProcess::wantStdErr))
        return run;
    run.output = process.readAllProcessOutput();
    if (process.waitForProcessToFinish (120000))
        run.exitCode = (int) process.getExitCode();
    return run;
}

// Creates a render folder under the test output directory.
juce::File outputDir()
{
    auto dir = juce::File (CQ74_TEST_OUTPUT_DIR).getChildFile ("render");
    dir.createDirectory();
    return dir;
}

struct Wav
{
    double sampleRate = 0.0;
    int channels = 0, bits = 0;
    juce::AudioBuffer<float> audio;
};

// The reader is given ownership of the stream. An unreadable file yields a Wav with rate 0 and 0
// channels, so the checks fail on values instead of crashing. All samples are read into one buffer
// sized from the file's length.
Wav readWav (const juce::File& file)
{
    Wav w;
    juce::WavAudioFormat format;
    std::unique_ptr<juce::AudioFormatReader> reader (format.createReaderFor (file.createInputStream().release(), true));
    if (reader == nullptr)
        return w;
    w.sampleRate = reader->sampleRate;
    w.channels = (int) reader->numChannels;
    w.bits = (int) reader->bitsPerSample;
    w.audio.setSize (w.channels, (int) reader->lengthInSamples);
    reader->read (&w.audio, 0, (int) reader->lengthInSamples, 0, true, true);
    return w;
}

// A positive code separates a reported error from a crash or timeout (-1). trimEnd drops the
// trailing newline so that one error counts as one line.
void expectOneErrorLine (const Run& run)
{
    EXPECT_NE (run.exitCode, 0);
    EXPECT_GT (run.exitCode, 0) << "crashed or timed out: " << run.output;
    const auto lines = juce::StringArray::fromLines (run.output.trimEnd());
    EXPECT_EQ (lines.size(), 1) << run.output;
    EXPECT_TRUE (run.output.startsWith ("error: ")) << run.output;
}
}

TEST (RenderCommand, DemoPhrase)
{
    // Deleting first means a stale file from an earlier run cannot pass.
    const auto out = outputDir().getChildFile ("demo.wav");
    out.deleteFile();
    const auto run = cq74 ({ "render", CQ74_BUNDLE, "--out", out.getFullPathName() });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    EXPECT_TRUE (run.output.contains ("wrote " + out.getFullPathName())) << run.output;

    const auto wav = readWav (out);
    EXPECT_EQ (wav.sampleRate, 48000.0);
    EXPECT_EQ (wav.channels, 2);
    EXPECT_EQ (wav.bits, 24);
    // 6 × 48000 = 288000 samples: 4 s of phrase plus a 2 s tail.
    EXPECT_EQ (wav.audio.getNumSamples(), 6 * 48000); // two bars at 120 BPM and a 2 s tail
    EXPECT_GT (wav.audio.getMagnitude (0, 0, wav.audio.getNumSamples()), 0.1f);
    EXPECT_GT (wav.audio.getRMSLevel (1, 0, wav.audio.getNumSamples()), 0.01f);
    // This overload takes the peak over every channel, so neither side may clip.
    EXPECT_LE (wav.audio.getMagnitude (0, wav.audio.getNumSamples()), 1.0f);
}

TEST (RenderCommand, MidiFileAtAChosenRateBlockSizeAndTempo)
{
    // One track, 480 ticks per quarter: a C for a quarter, then an E for a quarter.
    juce::MidiMessageSequence track;
    // With 480 ticks per quarter, note 60 spans ticks 0 to 480 and note 64 spans ticks 480 to 960,
    // two quarters in all.
    track.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 0);
    track.addEvent (juce::MidiMessage::noteOff (1, 60), 480);
    track.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100), 480);
    track.addEvent (juce::MidiMessage::noteOff (1, 64), 960);
    juce::MidiFile file;
    file.setTicksPerQuarterNote (480);
    file.addTrack (track);
    const auto mid = outputDir().getChildFile ("two-notes.mid");
    mid.deleteFile();
    {
        juce::FileOutputStream stream (mid);
        ASSERT_TRUE (file.writeTo (stream));
    }

    const auto out = outputDir().getChildFile ("two-notes.wav");
    const auto run = cq74 ({ "render", CQ74_BUNDLE, "--midi", mid.getFullPathName(), "--out", out.getFullPathName(),
                             "--rate", "44100", "--block", "100", "--tempo", "60", "--tail", "0.5" });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    EXPECT_TRUE (run.output.contains ("60.0 BPM")) << run.output;
    const auto wav = readWav (out);
    EXPECT_EQ (wav.sampleRate, 44100.0);
    EXPECT_EQ (wav.channels, 2);
    // At 60 BPM each quarter lasts 1 s, so the notes fill 2 s. Adding the 0.5 s tail gives 2.5 ×
    // 44100 = 110250 samples, and each 44100-sample second must carry sound.
    EXPECT_EQ (wav.audio.getNumSamples(), (int) (2.5 * 44100)); // two seconds at 60 BPM, then the tail
    EXPECT_GT (wav.audio.getMagnitude (0, 0, 44100), 0.1f);
    EXPECT_GT (wav.audio.getMagnitude (0, 44100, 44100), 0.1f);

    // Without --tempo the file's own tempo (none: 120) places the notes.
    const auto run120 = cq74 ({ "render", CQ74_BUNDLE, "--midi", mid.getFullPathName(), "--out", out.getFullPathName(), "--tail", "0" });
    ASSERT_EQ (run120.exitCode, 0) << run120.output;
    // At 120 BPM the two quarters take 1 s, and with no tail or rate given the file holds 48000
    // samples.
    EXPECT_EQ (readWav (out).audio.getNumSamples(), 48000);
}

TEST (RenderCommand, AProgramByNumber)
{
    const auto out = outputDir().getChildFile ("program.wav");
    const auto plain = outputDir().getChildFile ("program-none.wav");
    const auto run = cq74 ({ "render", CQ74_BUNDLE, "--program", "12", "--out", out.getFullPathName(), "--tail", "0.5" });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    ASSERT_EQ (cq74 ({ "render", CQ74_BUNDLE, "--out", plain.getFullPathName(), "--tail", "0.5" }).exitCode, 0);
    const auto a = readWav (out), b = readWav (plain);
    ASSERT_EQ (a.audio.getNumSamples(), b.audio.getNumSamples());
    EXPECT_GT (a.audio.getMagnitude (0, 0, a.audio.getNumSamples()), 0.05f);
    // The loop stops at the first sample on channel 0 that differs from the default render.
    bool differs = false; // program 12 is not the parameter defaults
    for (int i = 0; i < a.audio.getNumSamples() && ! differs; ++i)
        differs = ! juce::exactlyEqual (a.audio.getSample (0, i), b.audio.getSample (0, i));
    EXPECT_TRUE (differs);

    // Program numbers run from 0 to 79, so 80 must fail with a single error line naming that
    // range.
    const auto beyond = cq74 ({ "render", CQ74_BUNDLE, "--program", "80", "--out", out.getFullPathName() });
    expectOneErrorLine (beyond);
    EXPECT_TRUE (beyond.output.contains ("0 to 79")) << beyond.output;
}

TEST (RenderCommand, LongRendersShowProgress)
{
    const auto out = outputDir().getChildFile ("long.wav");
    // At a 22050 Hz rate with a 12 s tail, the run must report progress up to 100%.
    const auto run = cq74 ({ "render", CQ74_BUNDLE, "--out", out.getFullPathName(), "--rate", "22050", "--tail", "12" });
    ASSERT_EQ (run.exitCode, 0) << run.output;
    EXPECT_TRUE (run.output.contains ("100%")) << run.output;
}

TEST (RenderCommand, BadInputGetsOneErrorLine)
{
    const auto dir = outputDir();
    const auto corrupt = dir.getChildFile ("corrupt.mid");
    juce::MemoryBlock junk;
    juce::Random random (7);
    for (int i = 0; i < 500; ++i)
        junk.append (&i, 1);
    corrupt.replaceWithData (junk.getData(), junk.getSize());
    const auto truncated = dir.getChildFile ("truncated.mid");
    truncated.replaceWithText ("MThd\0\0\0\6\0\1\0\1\1\340MTrk\0\0\1\0");
    const auto notAPlugin = dir.getChildFile ("not-a-plugin.vst3");
    notAPlugin.replaceWithText ("hello");
    const auto out = dir.getChildFile ("x.wav").getFullPathName();

    // Ten inputs must each fail with one error line and a positive exit code: a missing, a corrupt
    // and a truncated MIDI file; outputs in a missing folder, on a directory and under /proc; a
    // plug-in path that is a text file, a folder or missing; and a program far out of range.
    const juce::StringArray cases[] = {
        { "render", CQ74_BUNDLE, "--midi", dir.getChildFile ("missing.mid").getFullPathName(), "--out", out },
        { "render", CQ74_BUNDLE, "--midi", corrupt.getFullPathName(), "--out", out },
        { "render", CQ74_BUNDLE, "--midi", truncated.getFullPathName(), "--out", out },
        { "render", CQ74_BUNDLE, "--out", dir.getChildFile ("no-such-folder/x.wav").getFullPathName() },
        { "render", CQ74_BUNDLE, "--out", dir.getFullPathName() },
        { "render", CQ74_BUNDLE, "--out", "/proc/cq74-cannot-write-here.wav" },
        { "render", notAPlugin.getFullPathName(), "--out", out },
        { "render", dir.getFullPathName(), "--out", out },
        { "render", dir.getChildFile ("missing.vst3").getFullPathName(), "--out", out },
        { "render", CQ74_BUNDLE, "--program", "100000", "--out", out },
    };
    for (const auto& args : cases)
    {
        SCOPED_TRACE (args.joinIntoString (" ").toStdString());
        expectOneErrorLine (cq74 (args));
    }
}

TEST (RenderCommand, BadArgumentsShowTheUsage)
{
    // Argument errors exit with 2 and print the usage text after the error line, so more than one
    // line is allowed here.
    const juce::StringArray cases[] = {
        { "render" },
        { "render", CQ74_BUNDLE, "--rate", "abc" },
        { "render", CQ74_BUNDLE, "--rate", "100" },
        { "render", CQ74_BUNDLE, "--block", "0" },
        { "render", CQ74_BUNDLE, "--block", "1.5" },
        { "render", CQ74_BUNDLE, "--tempo", "-3" },
        { "render", CQ74_BUNDLE, "--program", "-1" },
        { "render", CQ74_BUNDLE, "--wat", "1" },
        { "render", CQ74_BUNDLE, "--out" },
    };
    for (const auto& args : cases)
    {
        SCOPED_TRACE (args.joinIntoString (" ").toStdString());
        const auto run = cq74 (args);
        EXPECT_EQ (run.exitCode, 2) << run.output;
        EXPECT_TRUE (run.output.startsWith ("error: ")) << run.output;
        EXPECT_TRUE (run.output.contains ("usage: cq74 render")) << run.output;
    }
}
