// Opens the plug-in's editor in a real window, optionally clicks and drags on
// it like a person would (through xdotool), and saves what the X server shows.
#include "Commands.h"
#include "PluginHost.h"
#include "WindowGrab.h"

#include <deque>
#include <iostream>

namespace
{
// The editor's width in design units. Positions given on the command line are scaled from this to
// the editor's real width.
constexpr float designWidth = 1490.0f;

struct Action
{
    bool isDrag = false;
    juce::Point<float> at; // design units
    // Used only by drags; a click ignores it.
    float dragY = 0.0f;    // design units, negative is up
};

struct Request
{
    juce::File bundle, output;
    double scale = 0.8;
    std::vector<Action> actions;
};

// Exit code 2, the same code the render command uses for usage errors.
int usage()
{
    std::cerr << "usage: cq74 screenshot BUNDLE OUT.png [--scale S] [--click X,Y] [--drag X,Y,DY]...\n"
                 "  X, Y and DY are in the panel's design units (1490 x 840); actions run in order\n";
    return 2;
}

// After the bundle and the output file, arguments come in flag and value pairs; values are
// comma-separated numbers. An unknown flag or a wrong count of numbers rejects the whole request.
std::optional<Request> parseRequest (const juce::StringArray& args)
{
    if (args.size() < 2)
        return std::nullopt;

    const auto cwd = juce::File::getCurrentWorkingDirectory();
    Request request;
    request.bundle = cwd.getChildFile (args[0]);
    request.output = cwd.getChildFile (args[1]);

    // The loop stops before a trailing flag without a value. The parity check below rejects that
    // case, e.g. "b out.png --click" with three arguments.
    for (int i = 2; i + 1 < args.size(); i += 2)
    {
        const auto numbers = juce::StringArray::fromTokens (args[i + 1], ",", "");
        if (args[i] == "--scale" && numbers.size() == 1)
            request.scale = numbers[0].getDoubleValue();
        else if (args[i] == "--click" && numbers.size() == 2)
            request.actions.push_back ({ false, { numbers[0].getFloatValue(), numbers[1].getFloatValue() } });
        else if (args[i] == "--drag" && numbers.size() == 3)
            request.actions.push_back ({ true, { numbers[0].getFloatValue(), numbers[1].getFloatValue() }, numbers[2].getFloatValue() });
        else
            return std::nullopt;
    }

    if (args.size() % 2 != 0 || request.scale <= 0.0)
        return std::nullopt;
    return request;
}

// A bare top-level window that holds the plug-in's editor and follows its size.
class HostWindow final : public juce::Component
{
public:
    // addToDesktop with no style flags gives a bare window with no title bar or border.
    explicit HostWindow (juce::AudioProcessorEditor& editorToShow) : editor (editorToShow)
    {
        addAndMakeVisible (editor);
        setBounds (0, 0, editor.getWidth(), editor.getHeight());
        addToDesktop (0);
        setVisible (true);
    }

    // Keeps the window the editor's size when the editor resizes, e.g. after the setSize in run.
    void childBoundsChanged (juce::Component*) override { setSize (editor.getWidth(), editor.getHeight()); }

private:
    juce::AudioProcessorEditor& editor;
};

// What the plug-in saved of itself (its own state block inside the host's).
std::unique_ptr<juce::XmlElement> pluginState (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock hostState;
    plugin.getStateInformation (hostState);
    const auto outer = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize());
    if (outer == nullptr || outer->getChildByName ("IComponent") == nullptr)
        return nullptr;

    juce::MemoryBlock component;
    component.fromBase64Encoding (outer->getChildByName ("IComponent")->getAllSubText());
    return juce::AudioProcessor::getXmlFromBinary (component.getData(), (int) component.getSize());
}

int savedProgram (juce::AudioPluginInstance& plugin)
{
    const auto state = pluginState (plugin);
    // -1 when there is no state or it has no program attribute.
    return state != nullptr ? state->getIntAttribute ("program", -1) : -1;
}

// Texts come in visibleParameters order, so finish can compare them index by index with a fresh
// call.
juce::StringArray parameterTexts (juce::AudioPluginInstance& plugin)
{
    juce::StringArray texts;
    for (auto* parameter : cq74::visibleParameters (plugin))
        texts.add (parameter->getCurrentValueAsText());
    return texts;
}

// Runs the steps one after another on the message thread; a step returns
// false while it is still waiting.
class ScreenshotRun final : private juce::Timer
{
public:
    ScreenshotRun (juce::AudioPluginInstance& pluginToShow, Request requestToRun)
        : plugin (pluginToShow), request (std::move (requestToRun))
    {
    }

    // Creates the editor and window, snapshots the program and parameter texts, then queues the
    // steps: a 1 s settle, then for each action the pointer commands, a wait for xdotool to exit
    // and 400 ms, and finally the capture. The call blocks in the dispatch loop until the queue
    // empties.
    int run()
    {
        cq74::ignoreXErrors();
        editor.reset (plugin.createEditorIfNeeded());
        if (editor == nullptr)
        {
            std::cerr << "error: the plug-in has no editor\n";
            return 1;
        }

        window = std::make_unique<HostWindow> (*editor);
        cq74::ignoreXErrors();
        // Scale 0.8 asks for 1192 × 672; the window follows through childBoundsChanged.
        editor->setSize (juce::roundToInt (designWidth * request.scale), juce::roundToInt (840.0 * request.scale));

        programBefore = savedProgram (plugin);
        textsBefore = parameterTexts (plugin);

        waitFor (1000);
        for (const auto& action : request.actions)
        {
            // The action is captured by value, so the step does not depend on the request's
            // vector.
            steps.push_back ([this, action] { return startPointer (action); });
            // Null when xdotool failed to start, so the run still moves on.
            steps.push_back ([this] { return xdotool == nullptr || ! xdotool->isRunning(); });
            waitFor (400);
        }
        steps.push_back ([this] { return finish(); });

        // Each 50 ms tick runs every step that is ready.
        startTimer (50);
        juce::MessageManager::getInstance()->runDispatchLoop();

        // The window holds a reference to the editor, so it goes first.
        window.reset();
        editor.reset();
        return exitCode;
    }

private:
    void timerCallback() override
    {
        // A step that returns false stays at the front and is retried on the next tick, which
        // holds back every step after it.
        while (! steps.empty() && steps.front()())
            steps.pop_front();

        if (steps.empty())
        {
            stopTimer();
            juce::MessageManager::getInstance()->stopDispatchLoop();
        }
    }

    void waitFor (int milliseconds)
    {
        // The deadline is set on the step's first call, so each wait counts from when the step is
        // reached, not from when it was queued.
        steps.push_back ([milliseconds, until = std::optional<juce::uint32>()]() mutable
        {
            const auto now = juce::Time::getMillisecondCounter();
            if (! until)
                until = now + (juce::uint32) milliseconds;
            return now >= *until;
        });
    }

    juce::Point<int> onScreen (juce::Point<float> design) const
    {
        // The scale comes from the editor's actual width, so the mapping holds even if the plug-in
        // settles on another size. At width 1192, design point (745, 420) lands 596, 336 pixels
        // from the editor's top-left.
        const auto scale = (float) editor->getWidth() / designWidth;
        return editor->getScreenPosition() + (design * scale).roundToInt();
    }

    bool startPointer (const Action& action)
    {
        const auto from = onScreen (action.at);
        // xdotool runs the chained subcommands in order within one process.
        juce::StringArray command { "xdotool", "mousemove", juce::String (from.x), juce::String (from.y), "sleep", "0.2" };

        if (action.isDrag)
        {
            const auto to = onScreen (action.at.translated (0.0f, action.dragY));
            command.addArray ({ "mousedown", "1", "sleep", "0.1" });
            // The pointer moves vertically in four steps; from y 300 to 220 it visits 280, 260,
            // 240 and 220.
            for (int i = 1; i <= 4; ++i)
                command.addArray ({ "mousemove", juce::String (from.x), juce::String (from.y + (to.y - from.y) * i / 4), "sleep", "0.1" });
            command.addArray ({ "mouseup", "1" });
        }
        else
        {
            command.addArray ({ "click", "1" });
        }

        xdotool = std::make_unique<juce::ChildProcess>();
        if (! xdotool->start (command, 0))
        {
            std::cerr << "error: could not run xdotool\n";
            xdotool.reset();
            exitCode = 1;
        }
        // Returns true even when xdotool fails, so the run goes on to the capture; the failure is
        // kept in exitCode.
        return true;
    }

    bool finish()
    {
        const auto image = cq74::grabWindow (window->getWindowHandle());
        if (! image.isValid())
        {
            // The X server hands out only what is on its screen.
            std::cerr << "error: could not read the window back; is the screen larger than "
                      << window->getWidth() << " x " << window->getHeight() << "?\n";
            exitCode = 1;
            return true;
        }

        // Deleting first keeps no bytes of an older file past the end of the new PNG.
        request.output.deleteFile();
        juce::FileOutputStream out (request.output);
        if (! out.openedOk() || ! juce::PNGImageFormat().writeImageToStream (image, out))
        {
            std::cerr << "error: could not write " << request.output.getFullPathName() << "\n";
            exitCode = 1;
            return true;
        }

        // Read after the actions, so uiScale and the program show their effect.
        const auto state = pluginState (plugin);
        std::cout << "window:  " << image.getWidth() << " x " << image.getHeight() << "\n"
                  << "uiScale: " << (state != nullptr ? state->getStringAttribute ("uiScale") : juce::String()) << "\n"
                  << "program: " << programBefore << " -> " << savedProgram (plugin) << "\n";

        const auto parameters = cq74::visibleParameters (plugin);
        const auto textsAfter = parameterTexts (plugin);
        // Only parameters whose displayed text changed are printed.
        for (int i = 0; i < textsAfter.size(); ++i)
            if (textsAfter[i] != textsBefore[i])
                std::cout << "changed: " << parameters[i]->getName (64).quoted() << " " << textsBefore[i].quoted()
                          << " -> " << textsAfter[i].quoted() << "\n";

        std::cout << "saved:   " << request.output.getFullPathName() << "\n";
        return true;
    }

    juce::AudioPluginInstance& plugin;
    Request request;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    std::unique_ptr<HostWindow> window;
    std::unique_ptr<juce::ChildProcess> xdotool;
    std::deque<std::function<bool()>> steps;
    int programBefore = -1;
    juce::StringArray textsBefore;
    int exitCode = 0;
};
}

namespace cq74
{
int screenshotCommand (const juce::StringArray& args)
{
    auto request = parseRequest (args);
    if (! request)
        return usage();

    juce::String error;
    // A fixed rate and block size, since the editor is shown but no audio is processed.
    auto plugin = loadPlugin (request->bundle, 48000.0, 512, error);
    if (plugin == nullptr)
    {
        std::cerr << "error: " << error << "\n";
        return 1;
    }

    return ScreenshotRun (*plugin, std::move (*request)).run();
}
}
