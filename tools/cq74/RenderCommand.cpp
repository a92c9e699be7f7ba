// cq74 render: plays a standard MIDI file (or a built-in demo phrase) through
// the plug-in and writes a 24-bit stereo WAV.
#include "Commands.h"
#include "PluginHost.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cmath>
#include <iostream>
#include <optional>

namespace
{
// Printed after any failure with exit code 2, so it follows each argument error.
const char* const usageText =
    "usage: cq74 render BUNDLE [--midi FILE.mid] [--out FILE.wav] [--program N] [--rate HZ]\n"
    "                          [--block N] [--tempo BPM] [--tail SECONDS]\n"
    "  Plays FILE.mid (or a built-in demo phrase) through the plug-in and writes a\n"
    "  24-bit stereo WAV (default render.wav). The tempo is what the host's play head\n"
    "  reports to the plug-in (its arpeggiator follows it); without --tempo a MIDI\n"
    "  file's own first tempo is used, or 120. Defaults: 48000 Hz, blocks of 512,\n"
    "  a tail of 2 seconds after the last event.\n";

struct Options
{
    juce::File bundle, midiFile, output;
    // -1 means no --program was given; parseInteger accepts only 0 and up.
    int program = -1;
    double sampleRate = 48000.0;
    int blockSize = 512;
    // Empty means the tempo comes from the MIDI file's first tempo, or 120 for the demo phrase.
    std::optional<double> tempo;
    double tailSeconds = 2.0;
};

// Exit code 2 marks a usage error, which also prints the usage text; 1 marks a failure while
// loading or rendering.
struct Failure
{
    juce::String message;
    int exitCode;
};

// A timed message list in seconds, sorted.
using Phrase = std::vector<std::pair<double, juce::MidiMessage>>;

// The character check keeps words from being read as some number that passes the range test, and
// the finiteness check rejects values such as 1e999.
bool parseNumber (const juce::String& text, double minimum, double maximum, double& value)
{
    const auto trimmed = text.trim();
    if (trimmed.isEmpty() || ! trimmed.containsOnly ("0123456789.-+eE"))
        return false;
    value = trimmed.getDoubleValue();
    return std::isfinite (value) && value >= minimum && value <= maximum;
}

// At most nine digits keeps the value below 1,000,000,000, under the int limit. With digits only,
// no sign is accepted, so negatives fail.
bool parseInteger (const juce::String& text, int minimum, int maximum, int& value)
{
    const auto trimmed = text.trim();
    if (trimmed.isEmpty() || trimmed.length() > 9 || ! trimmed.containsOnly ("0123456789"))
        return false;
    value = trimmed.getIntValue();
    return value >= minimum && value <= maximum;
}

// The first argument is always the bundle; every later argument is a flag followed by its value.
// The first bad flag ends parsing with exit code 2.
std::optional<Failure> parse (const juce::StringArray& args, Options& o)
{
    if (args.isEmpty() || args[0].startsWith ("--"))
        return Failure { "a bundle is needed", 2 };

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    o.bundle = cwd.getChildFile (args[0]);
    o.output = cwd.getChildFile ("render.wav");

    for (int i = 1; i < args.size(); ++i)
    {
        const auto& flag = args[i];
        // A flag in last place has no value to take.
        if (i + 1 >= args.size())
            return Failure { flag + " needs a value", 2 };
        // The pre-increment consumes the value, so it is never read as a flag.
        const auto value = args[++i];
        double number = 0.0;

        if (flag == "--midi")
            o.midiFile = cwd.getChildFile (value);
        else if (flag == "--out")
            o.output = cwd.getChildFile (value);
        else if (flag == "--program")
        {
            // parseInteger writes straight into o.program. On failure the whole parse is
            // abandoned, so the written value does not matter.
            if (! parseInteger (value, 0, 1000000, o.program))
                return Failure { "--program wants a program number from 0: " + value, 2 };
        }
        else if (flag == "--rate")
        {
            if (! parseNumber (value, 8000, 384000, number))
                return Failure { "--rate wants a sample rate from 8000 to 384000 Hz: " + value, 2 };
            o.sampleRate = number;
        }
        else if (flag == "--block")
        {
            if (! parseInteger (value, 1, 65536, o.blockSize))
                return Failure { "--block wants a block size from 1 to 65536: " + value, 2 };
        }
        else if (flag == "--tempo")
        {
            if (! parseNumber (value, 1, 1000, number))
                return Failure { "--tempo wants beats per minute from 1 to 1000: " + value, 2 };
            o.tempo = number;
        }
        else if (flag == "--tail")
        {
            if (! parseNumber (value, 0, 600, number))
                return Failure { "--tail wants seconds from 0 to 600: " + value, 2 };
            o.tailSeconds = number;
        }
        else
            return Failure { "unknown option " + flag, 2 };
    }
    return std::nullopt;
}

// Two bars of a lead line with a bend and vibrato from the mod wheel, at `bpm`.
Phrase demoPhrase (double bpm)
{
    // Seconds per beat, e.g. 0.5 at 120 BPM. Every time below is in beats and is scaled by it.
    const double beat = 60.0 / bpm;
    Phrase p;
    const auto note = [&] (double start, double length, int number, int velocity = 100)
    {
        p.push_back ({ start * beat, juce::MidiMessage::noteOn (1, number, (juce::uint8) velocity) });
        p.push_back ({ (start + length) * beat, juce::MidiMessage::noteOff (1, number) });
    };

    note (0.0, 0.45, 48);
    note (0.5, 0.45, 55);
    note (1.0, 0.45, 60);
    // 1.5 + 0.6 = 2.1 beats, past the next note's start at 2.0.
    note (1.5, 0.6, 63);      // overlaps the next: legato
    note (2.0, 0.45, 62);
    note (2.5, 0.45, 58);
    note (3.0, 1.2, 60);
    p.push_back ({ 3.5 * beat, juce::MidiMessage::controllerEvent (1, 1, 100) });
    note (4.0, 0.45, 67, 110);
    note (4.5, 0.45, 65);
    note (5.0, 0.45, 63);
    note (5.5, 0.45, 62);
    note (6.0, 2.0, 60);
    // Nine steps from 6.5 to 7.3 beats. The offset runs 0,1,2,3,4,3,2,1,0 times 2047, peaking at
    // 8192 + 8188 = 16380, inside the 14-bit wheel range.
    for (int i = 0; i <= 8; ++i) // bend up a whole tone and back
        p.push_back ({ (6.5 + 0.1 * i) * beat, juce::MidiMessage::pitchWheel (1, 8192 + (i <= 4 ? i : 8 - i) * 2047) });
    p.push_back ({ 8.0 * beat, juce::MidiMessage::controllerEvent (1, 1, 0) });

    // The stable sort keeps insertion order for equal times: at 8.0 beats the last note's off
    // stays before the mod wheel reset.
    std::stable_sort (p.begin(), p.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });
    return p;
}

// Appends the file's playable events, with times in seconds, to `phrase`. It also reports the
// file's first tempo. Failures use exit code 1, which prints no usage text.
std::optional<Failure> readMidiFile (const juce::File& file, std::optional<double> tempo, Phrase& phrase, double& fileTempo)
{
    if (! file.existsAsFile())
        return Failure { "no such MIDI file: " + file.getFullPathName(), 1 };

    juce::FileInputStream stream (file);
    juce::MidiFile midi;
    if (! stream.openedOk() || ! midi.readFrom (stream, true) || midi.getNumTracks() == 0)
        return Failure { "not a standard MIDI file: " + file.getFullPathName(), 1 };

    // The file's first tempo, for the play head when no --tempo is given.
    fileTempo = 120.0;
    juce::MidiMessageSequence tempos;
    midi.findAllTempoEvents (tempos);
    if (tempos.getNumEvents() > 0)
    {
        // Only the first tempo event sets the play head's tempo; later tempo changes do not reach
        // it.
        const double secondsPerQuarter = tempos.getEventPointer (0)->message.getTempoSecondsPerQuarterNote();
        if (secondsPerQuarter > 0.0)
            fileTempo = 60.0 / secondsPerQuarter;
    }

    // A positive time format is ticks per quarter note. A negative one is SMPTE timing, where a
    // chosen tempo cannot apply, so the file's own timing is used.
    const short format = midi.getTimeFormat();
    if (tempo.has_value() && format > 0)
    {
        // A chosen tempo replaces the file's tempo map: ticks at that tempo.
        const double secondsPerTick = 60.0 / *tempo / format;
        for (int t = 0; t < midi.getNumTracks(); ++t)
            for (const auto* e : *midi.getTrack (t))
                if (! e->message.isMetaEvent() && ! e->message.isSysEx())
                    phrase.push_back ({ e->message.getTimeStamp() * secondsPerTick, e->message });
    }
    else
    {
        midi.convertTimestampTicksToSeconds();
        for (int t = 0; t < midi.getNumTracks(); ++t)
            for (const auto* e : *midi.getTrack (t))
                if (! e->message.isMetaEvent() && ! e->message.isSysEx())
                    phrase.push_back ({ e->message.getTimeStamp(), e->message });
    }

    // The tracks were appended one after another, so sorting merges them into one timeline.
    std::stable_sort (phrase.begin(), phrase.end(), [] (const auto& a, const auto& b) { return a.first < b.first; });
    if (phrase.empty())
        return Failure { "the MIDI file has no events to play: " + file.getFullPathName(), 1 };
    // The last event after sorting bounds the length, so this caps the render's event span at one
    // hour.
    if (! std::isfinite (phrase.back().first) || phrase.back().first > 3600.0)
        return Failure { "the MIDI file is longer than an hour: " + file.getFullPathName(), 1 };
    return std::nullopt;
}

// Checks the folder first so the error can say why the file cannot be written, then opens a 24-bit
// stereo writer.
std::unique_ptr<juce::AudioFormatWriter> openWav (const juce::File& file, double sampleRate, juce::String& error)
{
    if (file.isDirectory())
    {
        error = "cannot write " + file.getFullPathName() + ": it is a folder";
        return nullptr;
    }
    if (! file.getParentDirectory().isDirectory())
    {
        error = "cannot write " + file.getFullPathName() + ": no such folder";
        return nullptr;
    }

    auto stream = std::make_unique<juce::FileOutputStream> (file);
    if (stream->failedToOpen())
    {
        error = "cannot write " + file.getFullPathName() + ": " + stream->getStatus().getErrorMessage();
        return nullptr;
    }
    // JUCE opens an existing file for appending; rewinding and truncating makes the new WAV
    // replace the old bytes.
    stream->setPosition (0);
    stream->truncate();

    juce::WavAudioFormat wav;
    // If no writer is made, `stream` still owns the output stream and frees it on return.
    std::unique_ptr<juce::AudioFormatWriter> writer (wav.createWriterFor (stream.get(), sampleRate, 2, 24, {}, 0));
    if (writer == nullptr)
    {
        error = "cannot write a WAV file at " + juce::String (sampleRate) + " Hz: " + file.getFullPathName();
        return nullptr;
    }
    stream.release(); // the writer owns it now
    return writer;
}

int fail (const Failure& f)
{
    std::cerr << "error: " << f.message << "\n";
    if (f.exitCode == 2)
        std::cerr << usageText;
    return f.exitCode;
}
}

namespace cq74
{
// Steps run in order: parse the arguments, build the phrase, load the plug-in, choose its program,
// open the WAV, then render block by block. Reading the MIDI file before loading the plug-in means
// a bad file fails without creating the plug-in.
int renderCommand (const juce::StringArray& args)
{
    Options o;
    if (auto failure = parse (args, o))
        return fail (*failure);

    Phrase phrase;
    // With a MIDI file and no --tempo, this value is replaced by the file's first tempo below.
    double bpm = o.tempo.value_or (120.0);
    // A default File means --midi was not given.
    if (o.midiFile != juce::File())
    {
        double fileTempo = 120.0;
        if (auto failure = readMidiFile (o.midiFile, o.tempo, phrase, fileTempo))
            return fail (*failure);
        if (! o.tempo)
            bpm = fileTempo;
    }
    else
        phrase = demoPhrase (bpm);

    juce::String error;
    auto plugin = loadPlugin (o.bundle, o.sampleRate, o.blockSize, error);
    if (plugin == nullptr)
        return fail ({ error, 1 });

    if (o.program >= 0)
    {
        const int programs = plugin->getNumPrograms();
        if (programs <= 0)
            return fail ({ "no program " + juce::String (o.program) + ": the plug-in offers no program list", 1 });
        // A plug-in with 8 programs accepts 0 to 7, so --program 8 fails here.
        if (o.program >= programs)
            return fail ({ "no program " + juce::String (o.program) + ": the plug-in has " + juce::String (programs)
                               + " (0 to " + juce::String (programs - 1) + ")", 1 });
        plugin->setCurrentProgram (o.program);
    }

    auto writer = openWav (o.output, o.sampleRate, error);
    if (writer == nullptr)
        return fail ({ error, 1 });

    // The play head must outlive processing; it is detached from the plug-in before it goes out of
    // scope.
    FixedTempoPlayHead playHead (bpm, o.sampleRate);
    plugin->setPlayHead (&playHead);
    plugin->setNonRealtime (true);
    plugin->prepareToPlay (o.sampleRate, o.blockSize);

    // Last event time plus tail, in samples. Last event at 4.0 s, a 2 s tail and 48000 Hz give
    // 288000.
    const auto total = (juce::int64) std::ceil ((phrase.empty() ? 0.0 : phrase.back().first) * o.sampleRate
                                                + o.tailSeconds * o.sampleRate);
    // At least two channels, so channel 1 always exists for the copy below. The count is also
    // enough for all of the plug-in's inputs and outputs.
    const int channels = std::max (2, std::max (plugin->getTotalNumOutputChannels(), plugin->getTotalNumInputChannels()));
    juce::AudioBuffer<float> buffer (channels, o.blockSize);
    juce::MidiBuffer midi;
    const bool showProgress = (double) total / o.sampleRate > 10.0;
    int shownPercent = -1;
    size_t next = 0;
    float peak = 0.0f;

    for (juce::int64 start = 0; start < total; start += o.blockSize)
    {
        const int n = (int) std::min<juce::int64> (o.blockSize, total - start);
        // Only the final block can be shorter: 288000 samples in blocks of 512 give 562 full
        // blocks and one of 256. Allowing the buffer to keep its allocation avoids reallocating
        // it.
        buffer.setSize (channels, n, false, false, true);
        buffer.clear();
        midi.clear();
        while (next < phrase.size())
        {
            // Events are placed at their rounded sample. Any event before this block's start is
            // clamped to offset 0, and the loop stops at the first event past the block.
            const auto at = (juce::int64) std::llround (phrase[next].first * o.sampleRate);
            if (at >= start + n)
                break;
            midi.addEvent (phrase[next].second, (int) std::max<juce::int64> (0, at - start));
            ++next;
        }

        plugin->processBlock (buffer, midi);
        // Advancing after the call means the play head reports the start of the block while the
        // plug-in processes it.
        playHead.advance (n);

        // A mono plug-in's output is copied to the right channel, so the WAV is always stereo.
        if (plugin->getTotalNumOutputChannels() < 2)
            buffer.copyFrom (1, 0, buffer, 0, 0, n);
        // The peak is taken over the two channels that are written.
        peak = std::max ({ peak, buffer.getMagnitude (0, 0, n), buffer.getMagnitude (1, 0, n) });
        if (! writer->writeFromAudioSampleBuffer (buffer, 0, n))
            return fail ({ "writing " + o.output.getFullPathName() + " failed", 1 });

        if (showProgress)
        {
            const int percent = (int) (100 * (start + n) / total);
            // Redraws only when the percentage enters a new 5% step, e.g. from 37 to 40.
            if (percent / 5 != shownPercent / 5)
            {
                shownPercent = percent;
                std::cerr << "\rrendering " << o.output.getFileName() << ": " << percent << "%" << std::flush;
            }
        }
    }
    if (showProgress)
        std::cerr << "\n";

    plugin->releaseResources();
    plugin->setPlayHead (nullptr);
    writer.reset(); // finishes the file

    // gainToDecibels floors at -120 dB, so a silent render prints -120.0.
    std::cout << "wrote " << o.output.getFullPathName() << ": " << juce::String ((double) total / o.sampleRate, 2)
              << " s, " << o.sampleRate << " Hz, 24-bit stereo, " << juce::String (bpm, 1) << " BPM, peak "
              << juce::String (juce::Decibels::gainToDecibels (peak, -120.0f), 1) << " dBFS\n";
    return 0;
}
}
