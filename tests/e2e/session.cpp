#include "tests/e2e/session.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <ifaddrs.h>
#include <net/if.h>
#include <set>
#include <unistd.h>

#ifndef Z74_E2E_EDITOR
#define Z74_E2E_EDITOR ""
#endif
#ifndef Z74_E2E_GALLERY
#define Z74_E2E_GALLERY "gallery/e2e"
#endif

namespace e2e
{
namespace
{
namespace fs = std::filesystem;

constexpr int kScreenWidth = 1400, kScreenHeight = 900;
constexpr int kConsolePort = 10023;

// The window managers that startWindowManager knows how to start.
const std::set<std::string> kWindowManagers { "openbox", "xfwm4", "metacity", "jwm", "fluxbox", "icewm", "twm" };

// The interfaces this run may see up: loopback and the private subnet of scripts/in-netns.sh.
const std::set<std::string> kAllowedInterfaces { "lo", "z74pc", "z74wire" };

// Empty when only the allowed interfaces are up and the subnet is there; else what is wrong.
std::string networkProblem()
{
    ifaddrs* list = nullptr;
    if (getifaddrs (&list) != 0)
        return "the interface list cannot be read";
    std::string problem;
    bool subnet = false;
    for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next)
    {
        const std::string name = i->ifa_name;
        if ((i->ifa_flags & IFF_UP) != 0 && kAllowedInterfaces.count (name) == 0)
            problem = "interface " + name + " is up: run the test through scripts/in-netns.sh --subnet";
        subnet = subnet || name == "z74pc";
    }
    freeifaddrs (list);
    if (problem.empty() && ! subnet)
        problem = "no private subnet: run the test through scripts/in-netns.sh --subnet";
    return problem;
}

// The value of the environment variable, or the default where it is unset or empty.
std::string fromEnvironment (const char* name, const std::string& byDefault)
{
    const char* chosen = std::getenv (name);
    return chosen != nullptr && *chosen != 0 ? chosen : byDefault;
}

std::string editorProgram() { return fromEnvironment ("Z74_E2E_EDITOR", Z74_E2E_EDITOR); }

// The screen's size from "WIDTHxHEIGHT" (Z74_E2E_SCREEN); false where the text is not one.
bool screenSize (int& width, int& height)
{
    const std::string text = fromEnvironment ("Z74_E2E_SCREEN", std::to_string (kScreenWidth) + "x" + std::to_string (kScreenHeight));
    std::smatch parts;
    if (! std::regex_match (text, parts, std::regex ("([1-9][0-9]{2,4})x([1-9][0-9]{2,4})")))
        return false;
    width = std::stoi (parts[1]);
    height = std::stoi (parts[2]);
    return true;
}

// The editor quit, with status 0; where it did not quit, every thread's stack is printed.
void expectEndedWell (const Process& editor, const std::optional<int>& status)
{
    if (! status.has_value())
        editor.printStacks();
    ASSERT_TRUE (status.has_value()) << "the editor did not quit";
    EXPECT_EQ (*status, 0);
}
} // namespace

Session::Session() : began (std::chrono::steady_clock::now()), gallery (fromEnvironment ("Z74_E2E_GALLERY", Z74_E2E_GALLERY))
{
    std::error_code error;
    fs::create_directories (gallery, error);
    for (const auto& entry : fs::directory_iterator (gallery, error))
        if (entry.path().extension() == ".png" || entry.path().extension() == ".log")
            fs::remove (entry.path(), error);

    if (why = networkProblem(); ! why.empty())
        return;
    if (! fs::exists (editorProgram()))
    {
        why = "no editor program at " + editorProgram();
        return;
    }
    char folder[] = "/tmp/z74-e2e-home-XXXXXX";
    if (::mkdtemp (folder) == nullptr)
    {
        why = "no temporary home folder";
        return;
    }
    home = folder;

    if (! screenSize (width, height))
    {
        why = "Z74_E2E_SCREEN is not a screen size such as 2560x1440";
        return;
    }
    std::istringstream names (fromEnvironment ("Z74_E2E_WINDOW_MANAGERS", ""));
    for (std::string name; std::getline (names, name, ',');)
    {
        if (kWindowManagers.count (name) == 0)
        {
            why = "Z74_E2E_WINDOW_MANAGERS names \"" + name + "\", which is no window manager the steps start";
            return;
        }
        managers.insert (name);
    }

    server = std::make_unique<VirtualDisplay> (width, height);
    if (! server->started())
    {
        why = "the X server (Xvfb) did not start";
        return;
    }
    screen = std::make_unique<Desktop> (server->displayName());
    if (! screen->connected() || ! screen->hasXTest())
    {
        why = "no connection to the X server, or no XTest extension";
        return;
    }

    // Bound to every address: it hears the broadcast probes on the subnet and is reached on
    // loopback, answering each with the address that request reached.
    consolesim::Options options;
    options.bindAddress = "0.0.0.0";
    options.port = kConsolePort;
    sim = std::make_unique<consolesim::ConsoleSim> (options);
    if (! sim->start())
        why = "the console simulator cannot bind 0.0.0.0:10023";
}

Session::~Session()
{
    program.reset();
    maps.reset();
    if (sim != nullptr)
        sim->stop();
    screen.reset();
    server.reset();
    std::error_code error;
    if (! home.empty())
        fs::remove_all (home, error);
}

void Session::startEditor (Process::Errors errors)
{
    program.reset();
    maps = std::make_unique<MapWatch> (server->displayName());
    const std::string log = gallery + "/editor-" + std::to_string (++runs) + ".log";
    program = std::make_unique<Process> (std::vector<std::string> { editorProgram() },
                                         std::map<std::string, std::string> { { "HOME", home },
                                                                              { "DISPLAY", server->displayName() },
                                                                              { "XAUTHORITY", "" },
                                                                              { "XDG_CONFIG_HOME", "" } },
                                         log, errors);
}

std::unique_ptr<Process> Session::startWindowManager (const std::string& name)
{
    std::vector<std::string> command { name };
    std::map<std::string, std::string> environment { { "HOME", home },
                                                     { "DISPLAY", server->displayName() },
                                                     { "XAUTHORITY", "" },
                                                     { "XDG_CONFIG_HOME", "" } };
    if (name == "openbox")
    {
        // The window manager's own settings, but for the edges that hold a moved window back near
        // other windows' edges and the screen's: a window moves exactly as far as the pointer does.
        std::ifstream in ("/etc/xdg/openbox/rc.xml");
        std::stringstream settings;
        settings << in.rdbuf();
        std::string rc = std::regex_replace (settings.str(), std::regex ("<(strength|screen_edge_strength)>[0-9]+<"), "<$1>0<");
        const std::string rcPath = home + "/openbox-rc.xml";
        std::ofstream (rcPath) << rc;
        command = { "openbox", "--sm-disable", "--config-file", rcPath };
    }
    else if (name == "xfwm4")
    {
        // It keeps its settings in a service on the session's message bus.
        command = { "dbus-run-session", "xfwm4", "--compositor=off" };
    }
    else if (name == "metacity")
    {
        command = { "metacity", "--sm-disable" };
    }
    else if (name == "fluxbox")
    {
        // Without a background of its own: it runs its background program at every start, whatever
        // its style says, and that looks for a program to draw one and says so in a window over
        // everything else. A background program that does nothing comes first on its path.
        const std::string bin = home + "/fluxbox-bin";
        fs::create_directories (bin);
        std::ofstream (bin + "/fbsetbg") << "#!/bin/sh\nexit 0\n";
        fs::permissions (bin + "/fbsetbg", fs::perms::owner_all);
        const char* path = std::getenv ("PATH");
        environment["PATH"] = bin + ":" + (path != nullptr ? path : "/usr/bin:/bin");
    }
    else if (name == "twm")
    {
        // Its own settings, with a window that follows the pointer as it is moved (else it draws
        // an outline and holds the whole display until the move ends).
        std::ifstream in ("/etc/X11/twm/system.twmrc");
        std::stringstream settings;
        settings << in.rdbuf();
        const std::string rcPath = home + "/twmrc";
        std::ofstream (rcPath) << "OpaqueMove\n" << settings.str();
        command = { "twm", "-f", rcPath };
    }
    // The window manager before it let go of the screen.
    if (! waitUntil ([&] { return ! screen->windowsAreManaged(); }, kLong))
        return nullptr;
    auto manager = std::make_unique<Process> (command, environment, gallery + "/" + name + ".log");
    // Managing windows; one of the desktop conventions also says so on the root window.
    const bool conventions = name != "twm";
    if (! manager->started()
        || ! waitUntil ([&] { return screen->windowsAreManaged() && (! conventions || screen->windowManagerRuns()); }, kLong))
        return nullptr;
    return manager;
}

bool Session::replaceDisplay()
{
    maps.reset();
    screen.reset();
    server.reset();
    server = std::make_unique<VirtualDisplay> (width, height);
    if (! server->started())
        return false;
    screen = std::make_unique<Desktop> (server->displayName());
    return screen->connected();
}

bool Session::windowManagerChosen (const std::string& name) const { return managers.empty() || managers.count (name) > 0; }

void Session::screenshot (const std::string& name)
{
    char prefix[16];
    std::snprintf (prefix, sizeof (prefix), "%03d-", ++shots);
    // Letters and digits of the name, other runs of characters as one "-".
    std::string file;
    for (char c : name)
        if (std::isalnum (static_cast<unsigned char> (c)))
            file += c;
        else if (! file.empty() && file.back() != '-')
            file += '-';
    while (! file.empty() && file.back() == '-')
        file.pop_back();
    if (screen != nullptr && screen->connected())
        screen->saveScreen (gallery + "/" + prefix + file + ".png");
}

double Session::secondsSinceStart() const
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - began).count();
}

//==============================================================================
std::unique_ptr<Session> EditorEndToEnd::run;
bool EditorEndToEnd::broken = false;

void EditorEndToEnd::SetUpTestSuite() { run = std::make_unique<Session>(); }

void EditorEndToEnd::TearDownTestSuite()
{
    const double seconds = run != nullptr ? run->secondsSinceStart() : 0.0;
    run.reset();
    std::printf ("e2e: the whole run took %.1f s\n", seconds);
    std::fflush (stdout);
}

void EditorEndToEnd::SetUp()
{
    ASSERT_TRUE (run != nullptr && run->problem().empty()) << (run != nullptr ? run->problem() : "no session");
    if (broken)
        GTEST_SKIP() << "an earlier step failed";
    // Each step looks at what reaches the console while it runs.
    run->console().clearReceived();
}

void EditorEndToEnd::TearDown()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (run != nullptr && run->problem().empty() && ! IsSkipped())
        run->screenshot (info->name());
    if (HasFailure())
    {
        broken = true;
        if (run != nullptr && run->editor() != nullptr)
            std::printf ("e2e: the editor's last output (%s):\n%s", run->editor()->logPath().c_str(), run->editor()->logTail().c_str());
    }
}

XWindow EditorEndToEnd::mainWindow() { return desktop().windowTitledFrom ("Z74 EDIT"); }

bool EditorEndToEnd::waitForMainWindow()
{
    return waitUntil (
        [] {
            const XWindow main = mainWindow();
            const Rect bounds = desktop().boundsOf (main);
            return main != 0 && bounds.width == places::kMainWidth && bounds.height == places::kMainHeight
                   && desktop().pixel (main, places::kLeftColumnX, places::kLeftColumnY).near (places::kLeftColumn);
        },
        kStart);
}

void EditorEndToEnd::expectShownOnceWhereItEnds (const Rect& final)
{
    const auto first = session().shownWindows().firstWindow (kShort);
    ASSERT_TRUE (first.has_value()) << "no window was shown";
    EXPECT_EQ (first->window, mainWindow());
    EXPECT_EQ (first->bounds, final) << "first shown " << first->bounds.text() << ", at last " << final.text();
}

void EditorEndToEnd::ensurePreferences()
{
    if (std::ifstream (run->dataFolder() + "/Z74Edit.prefs").good())
        return;
    run->startEditor();
    ASSERT_TRUE (waitForMainWindow()) << "the editor's main window did not show";
    quitWith (true);
}

void EditorEndToEnd::quitWith (bool ctrlQ)
{
    if (ctrlQ)
    {
        // A window takes the keyboard focus only while it shows: a window manager that has just
        // taken it in may have put it in its frame (and said how large the frame is) before it
        // shows the frame, and the keys would go nowhere.
        ASSERT_TRUE (waitUntil ([] { return desktop().isViewable (mainWindow()); }, kShort)) << "the main window does not show";
        desktop().focus (mainWindow());
        desktop().pressKeys ("ctrl+q");
    }
    else
    {
        desktop().requestClose (mainWindow());
    }
    expectEndedWell (*run->editor(), run->editor()->waitForExit (kLong));
}

void EditorEndToEnd::quitAfterABox()
{
    std::optional<int> status;
    for (int press = 0; press < 3 && ! status.has_value(); ++press)
    {
        desktop().focus (mainWindow());
        desktop().pressKeys ("ctrl+q");
        status = run->editor()->waitForExit (kShort);
    }
    expectEndedWell (*run->editor(), status);
}

void EditorEndToEnd::clickOnPage (places::PagePoint point)
{
    desktop().click (desktop().windowTitled (places::kSetupTitle), places::kPageX + point.x, places::kPageY + point.y);
}

Colour EditorEndToEnd::pagePixel (places::PagePoint point)
{
    return desktop().pixel (desktop().windowTitled (places::kSetupTitle), places::kPageX + point.x, places::kPageY + point.y);
}

int EditorEndToEnd::pagePixels (Rect area, Colour colour, int tolerance)
{
    area.x += places::kPageX;
    area.y += places::kPageY;
    return desktop().countPixels (desktop().windowTitled (places::kSetupTitle), area, colour, tolerance);
}

::testing::AssertionResult EditorEndToEnd::answer (const std::string& title, size_t button, size_t buttonCount)
{
    XWindow box = 0;
    std::vector<Rect> buttons;
    const bool shown = waitUntil (
        [&] {
            box = desktop().windowTitled (title);
            buttons = box != 0 ? desktop().dialogButtons (box) : std::vector<Rect>();
            return buttons.size() == buttonCount;
        },
        kLong);
    if (! shown)
        return ::testing::AssertionFailure() << "no message box \"" << title << "\" with " << buttonCount << " buttons (found "
                                             << buttons.size() << ")";
    run->screenshot ("question " + title);
    const Rect b = buttons[button];
    desktop().click (box, b.x + b.width / 2, b.y + b.height / 2);
    return ::testing::AssertionSuccess();
}

size_t EditorEndToEnd::received (const std::string& address, const std::string& typeTags, const std::string& from)
{
    return console().countReceived ([&] (const consolesim::Received& d) {
        return d.address == address && (typeTags == "*" || d.typeTags == typeTags) && (from.empty() || d.fromAddress == from);
    });
}

bool EditorEndToEnd::waitForReceived (size_t count, const std::string& address, const std::string& typeTags, const std::string& from,
                                      Millis limit)
{
    return waitUntil ([&] { return received (address, typeTags, from) >= count; }, limit);
}
} // namespace e2e
