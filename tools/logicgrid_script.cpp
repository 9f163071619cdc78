// logicgrid-script: runs the program's three windows and works them from a text script the way a
// person works them with mouse and keyboard, printing what the script's dump commands ask for.
//
//     logicgrid-script SCRIPT      (or - for standard input)
//
// Exit status: 0 when every command was carried out, 1 at the first command that cannot be
// (after "error: LINE: REASON" on standard error), 2 for a usage error.
#include "files/PuzzleJson.h"
#include "puzzle/Attributes.h"
#include "puzzle/ComposerClues.h"
#include "ui/ClueListView.h"
#include "ui/Cp1250.h"
#include "ui/Dialogs.h"
#include "dump/Dump.h"
#include "ui/Language.h"
#include "ui/LogPaneView.h"
#include "ui/StringGridView.h"
#include "forms/Text.h"
#include "ui/Widgets.h"
#include "ui/App.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTest>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>


namespace {

// A command that cannot be carried out.
struct ScriptError {
    std::string reason;
};

// The dumps' escaping and texts are shared with the tests.
using dump::Bool;
using dump::Escape;

// A script's text argument as the bytes that typing it gives: each UTF-8 character its code page
// 1250 byte ("?" when it has none), \xHH the byte HH, \\ one backslash.
std::string TypedBytes(const std::string& utf8) {
    const QString text = QString::fromUtf8(utf8);
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && i + 1 < text.size()) {
            if (text[i + 1] == QLatin1Char('\\')) {
                bytes += '\\';
                ++i;
                continue;
            }
            if (text[i + 1] == QLatin1Char('x') && i + 3 < text.size()) {
                bool ok = false;
                const int value = text.mid(i + 2, 2).toInt(&ok, 16);
                if (ok && text.mid(i + 2, 2).size() == 2 && isxdigit(text[i + 2].toLatin1()) &&
                    isxdigit(text[i + 3].toLatin1())) {
                    bytes += static_cast<char>(value);
                    i += 3;
                    continue;
                }
            }
        }
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        bytes += ui::EncodeCp1250(QStringView(text).mid(i, length));
        i += length - 1;
    }
    return bytes;
}

class Driver {
public:
    // `dialogs` answers the program's dialogs, as App was given it.
    Driver(ui::App& app, ui::DialogScript& dialogs) : app_(app), dialogs_(dialogs) {
        dialogs_.questionAsked = [this](const QString& text) {
            out_ += "question: " + Escape(ui::FromDisplay(text)) + "\n";
        };
        app_.program().Mainform.Random.UseScript(&draws_);
    }
    ~Driver() { app_.program().Mainform.Random.UseScript(nullptr); }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Runs the script; returns the exit status.
    int run(const std::vector<std::string>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string line = lines[i];
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.find_first_not_of(' ') == std::string::npos || line[0] == '#') continue;
            try {
                execute(line);
                QApplication::processEvents();
                if (!draws_.fault.empty()) {
                    const std::string fault = draws_.fault;
                    draws_.fault.clear();
                    throw ScriptError{fault};
                }
            } catch (const ScriptError& e) {
                flush();
                std::cerr << "error: " << (i + 1) << ": " << e.reason << std::endl;
                return 1;
            }
            if (app_.ended()) {
                out_ += "exit 0\n";
                flush();
                return 0;
            }
        }
        flush();
        return 0;
    }

    // A message box that the program shows is printed and dismissed at once.
    void messageShown(QMessageBox* box) {
        out_ += dump::Message(ui::FromDisplay(box->text()));
        QMetaObject::invokeMethod(box, [box] { box->done(QMessageBox::Ok); }, Qt::QueuedConnection);
    }

private:
    void flush() {
        std::fwrite(out_.data(), 1, out_.size(), stdout);
        std::fflush(stdout);
        out_.clear();
    }

    // Words of a line separated by single blanks; with `rest`, the words after the first `count`
    // are left as one argument, exactly as they stand.
    static std::vector<std::string> split(const std::string& line, std::size_t count = std::string::npos) {
        std::vector<std::string> words;
        std::size_t start = 0;
        while (true) {
            if (words.size() == count) {
                words.push_back(start <= line.size() ? line.substr(start) : std::string());
                return words;
            }
            const std::size_t blank = line.find(' ', start);
            if (blank == std::string::npos) {
                words.push_back(line.substr(start));
                if (count != std::string::npos) words.emplace_back(); // an empty rest
                return words;
            }
            words.push_back(line.substr(start, blank - start));
            start = blank + 1;
        }
    }

    static int number(const std::string& word) {
        if (word.empty() || word.find_first_not_of("-0123456789") != std::string::npos)
            throw ScriptError{"not a number: " + word};
        try {
            return std::stoi(word);
        } catch (...) {
            throw ScriptError{"not a number: " + word};
        }
    }

    QWidget* window(const std::string& name) {
        if (name == "main") return &app_.mainWindow();
        if (name == "composer") return &app_.composer();
        if (name == "solver") return &app_.solver();
        throw ScriptError{"no window " + name};
    }

    QWidget* shownWindow(const std::string& name) {
        QWidget* w = window(name);
        if (!w->isVisible()) throw ScriptError{"window " + name + " is hidden"};
        return w;
    }

    // W.NAME: the window and the control's name.
    std::pair<QWidget*, QString> control(const std::string& target, bool mustBeShown = true) {
        const std::size_t dot = target.find('.');
        if (dot == std::string::npos) throw ScriptError{"no control named in " + target};
        QWidget* w = mustBeShown ? shownWindow(target.substr(0, dot)) : window(target.substr(0, dot));
        return {w, QString::fromStdString(target.substr(dot + 1))};
    }

    template <class T> T* find(QWidget* w, const QString& name, const std::string& target) {
        for (T* child : w->findChildren<T*>(name))
            if (child->objectName() == name) return child;
        throw ScriptError{"no such control: " + target};
    }

    void execute(const std::string& line) {
        const std::string word = line.substr(0, line.find(' '));
        if (word == "set") return set(split(line, 2));
        if (word == "type") return type(line);
        if (word == "click") return click(split(line));
        if (word == "release") return release(split(line));
        if (word == "close") return close(split(line));
        if (word == "printer") return printer(split(line, 1));
        if (word == "random") return random(split(line));
        if (word == "file") return file(split(line, 1));
        if (word == "answer") return answer(split(line));
        if (word == "attributes") return attributes(split(line, 1));
        if (word == "clue") return clue(split(line, 1));
        if (word == "select") return select(split(line));
        if (word == "dump") return dump(split(line));
        if (word == "dump-file") return dumpFile(split(line, 1));
        throw ScriptError{"unknown command: " + word};
    }

    // Typing ---------------------------------------------------------------------------------

    static void typeText(QWidget* widget, const std::string& bytes) {
        if (bytes.empty()) return;
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, ui::ToDisplay(bytes));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, ui::ToDisplay(bytes));
        QApplication::sendEvent(widget, &release);
    }

    // Replaces all text of a line edit as selecting all and typing does.
    static void replaceText(QLineEdit* edit, const std::string& bytes) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        if (bytes.empty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            typeText(edit, bytes);
    }

    void set(const std::vector<std::string>& words) {
        if (words.size() != 3) throw ScriptError{"usage: set W.EditN TEXT"};
        auto [w, name] = control(words[1]);
        auto* edit = find<ui::EditView>(w, name, words[1]);
        if (!edit->isEnabled()) return;
        edit->setFocus(Qt::OtherFocusReason);
        replaceText(edit, TypedBytes(words[2]));
    }

    void type(const std::string& line) {
        const auto head = split(line, 2);
        if (head.size() < 3) throw ScriptError{"usage: type W.CONTROL ..."};
        auto [w, name] = control(head[1]);
        if (name == QLatin1String("Memo1")) {
            auto* memo = find<ui::LogPaneView>(w, name, head[1]);
            if (!memo->isEnabled()) return;
            memo->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
            const std::string bytes = TypedBytes(head[2]);
            std::size_t start = 0;
            for (std::size_t brk = bytes.find("\r\n"); ; brk = bytes.find("\r\n", start)) {
                typeText(memo, bytes.substr(start, brk == std::string::npos ? std::string::npos : brk - start));
                if (brk == std::string::npos) break;
                QTest::keyClick(memo, Qt::Key_Return);
                start = brk + 2;
            }
            return;
        }
        const auto words = split(line, 4);
        if (words.size() != 5) throw ScriptError{"usage: type W.StringGridN COL ROW TEXT"};
        auto* grid = find<ui::StringGridView>(w, name, words[1]);
        const int col = number(words[2]), row = number(words[3]);
        if (!grid->model().Editing) throw ScriptError{"grid " + words[1] + " is not editable"};
        if (col < 0 || row < 0 || col >= grid->model().ColCount() || row >= grid->model().RowCount())
            throw ScriptError{"no cell " + words[2] + " " + words[3] + " in " + words[1]};
        if (!grid->isEnabled()) return;
        QTest::mouseClick(grid, Qt::LeftButton, Qt::NoModifier, grid->cellRect(col, row).center());
        QTest::keyClick(grid, Qt::Key_F2);
        auto* editor = grid->findChild<QLineEdit*>(QStringLiteral("editor"));
        if (!editor) throw ScriptError{"cell " + words[2] + " " + words[3] + " of " + words[1] + " did not open"};
        replaceText(editor, TypedBytes(words[4]));
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Mouse ----------------------------------------------------------------------------------

    void click(const std::vector<std::string>& words) {
        if (words.size() != 2) throw ScriptError{"usage: click W.NAME"};
        auto [w, name] = control(words[1]);
        for (QPushButton* button : w->findChildren<QPushButton*>(name))
            if (button->objectName() == name) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        auto* main = qobject_cast<QMainWindow*>(w);
        if (main)
            for (QAction* action : main->menuBar()->actions())
                if (action->objectName() == name) {
                    QTest::mouseClick(main->menuBar(), Qt::LeftButton, Qt::NoModifier,
                                      main->menuBar()->actionGeometry(action).center());
                    return;
                }
        // A command inside a menu is chosen as a person chooses it from the open menu.
        if (QAction* action = menuCommand(w, name)) {
            if (action->isEnabled()) action->trigger();
            return;
        }
        throw ScriptError{"no button or menu command " + words[1]};
    }

    // A command of one of the window's menus (not of the menu bar itself).
    static QAction* menuCommand(QWidget* w, const QString& name) {
        for (QMenu* menu : w->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (action->objectName() == name && !action->menu()) return action;
        return nullptr;
    }

    void release(const std::vector<std::string>& words) {
        if (words.size() != 6) throw ScriptError{"usage: release W COL ROW BUTTON MODS"};
        if (words[1] == "main") throw ScriptError{"the main window has no logic grid"};
        auto* w = static_cast<ui::GridWindow*>(shownWindow(words[1]));
        ui::StringGridView* grid = w->panel()->grid();
        Qt::MouseButton button;
        if (words[4] == "left") button = Qt::LeftButton;
        else if (words[4] == "right") button = Qt::RightButton;
        else if (words[4] == "middle") button = Qt::MiddleButton;
        else throw ScriptError{"no mouse button " + words[4]};
        Qt::KeyboardModifiers mods;
        if (words[5] != "-") {
            std::stringstream parts(words[5]);
            std::string part;
            while (std::getline(parts, part, '+')) {
                if (part == "shift") mods |= Qt::ShiftModifier;
                else if (part == "ctrl") mods |= Qt::ControlModifier;
                else if (part == "alt") mods |= Qt::AltModifier;
                else throw ScriptError{"no modifier " + part};
            }
        }
        QPoint pressAt, releaseAt;
        if (words[2] == "none" && words[3] == "none") {
            pressAt = grid->cellRect(0, 0).center();
            releaseAt = QPoint(-5, -5);
        } else {
            const int col = number(words[2]), row = number(words[3]);
            if (col < 0 || row < 0 || col >= grid->model().ColCount() || row >= grid->model().RowCount())
                throw ScriptError{"no cell " + words[2] + " " + words[3] + " in the logic grid"};
            pressAt = releaseAt = grid->cellRect(col, row).center();
        }
        const QPoint inPanel = grid->mapTo(w->panel(), pressAt);
        w->scrollArea()->ensureVisible(inPanel.x(), inPanel.y());
        QTest::mousePress(grid, button, mods, pressAt);
        QTest::mouseRelease(grid, button, mods, releaseAt);
    }

    void close(const std::vector<std::string>& words) {
        if (words.size() != 2) throw ScriptError{"usage: close W"};
        shownWindow(words[1])->close();
    }

    void printer(const std::vector<std::string>& words) {
        if (words.size() != 2 || words[1].empty()) throw ScriptError{"usage: printer PATH"};
        app_.setPrintFile(QString::fromStdString(words[1]));
    }

    void random(const std::vector<std::string>& words) {
        if (words.size() < 2) throw ScriptError{"usage: random N1 N2 ..."};
        for (std::size_t i = 1; i < words.size(); ++i) draws_.Queue(number(words[i]));
    }

    // Dialogs --------------------------------------------------------------------------------

    void file(const std::vector<std::string>& words) {
        if (words.size() != 2 || words[1].empty()) throw ScriptError{"usage: file PATH"};
        dialogs_.files.push_back(QString::fromUtf8(words[1]));
    }

    // {"names": [...], "numbers": [...]}, the puzzle file's fields; either may be left out (none).
    void attributes(const std::vector<std::string>& words) {
        const ScriptError usage{R"(usage: attributes {"names": [NAME, ...], "numbers": [[N, ...], ...]})"};
        if (words.size() != 2) throw usage;
        const nlohmann::json j = nlohmann::json::parse(words[1], nullptr, false);
        if (!j.is_object()) throw usage;
        ui::AttributeChoice choice;
        for (const auto& [key, value] : j.items()) {
            if (!value.is_array()) throw usage;
            if (key == "names") {
                for (const auto& name : value) {
                    if (!name.is_string()) throw usage;
                    choice.names.push_back(ui::EncodeCp1250(QString::fromStdString(name.get<std::string>())));
                }
            } else if (key == "numbers") {
                for (const auto& numbers : value) {
                    if (!numbers.is_array()) throw usage;
                    choice.numbers.emplace_back();
                    for (const auto& n : numbers) {
                        if (!n.is_number_integer()) throw usage;
                        choice.numbers.back().push_back(n.get<std::int64_t>());
                    }
                }
            } else {
                throw ScriptError{"attributes: no field " + key};
            }
        }
        dialogs_.attributes.push_back(std::move(choice));
    }

    // One clue in the puzzle file's form, for the main window's counts and numbers.
    void clue(const std::vector<std::string>& words) {
        if (words.size() != 2) throw ScriptError{R"(usage: clue {"kind": KIND, ...})"};
        try {
            dialogs_.clues.push_back(files::ReadClue(puzzle::LabelledPuzzle(app_.program().Mainform), words[1]));
        } catch (const files::PuzzleFileError& e) {
            throw ScriptError{"clue: " + std::string(e.what())};
        }
    }

    // Chooses item N (from 1) of a list, by a click on it.
    void select(const std::vector<std::string>& words) {
        if (words.size() != 3) throw ScriptError{"usage: select W.LIST N"};
        auto [w, name] = control(words[1]);
        auto* list = find<ui::ClueListView>(w, name, words[1]);
        const int n = number(words[2]);
        if (n < 1 || n > list->count()) throw ScriptError{"no item " + words[2] + " in " + words[1]};
        QListWidgetItem* item = list->item(n - 1);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualItemRect(item).center());
    }

    void answer(const std::vector<std::string>& words) {
        if (words.size() != 2) throw ScriptError{"usage: answer yes|no|save|discard|cancel"};
        static const std::pair<const char*, QMessageBox::StandardButton> buttons[] = {
            {"yes", QMessageBox::Yes},   {"no", QMessageBox::No},         {"save", QMessageBox::Save},
            {"discard", QMessageBox::Discard}, {"cancel", QMessageBox::Cancel}};
        for (const auto& [word, button] : buttons)
            if (words[1] == word) {
                dialogs_.answers.push_back(button);
                return;
            }
        throw ScriptError{"no answer " + words[1]};
    }

    // Dumps ----------------------------------------------------------------------------------

    void dump(const std::vector<std::string>& words) {
        if (words.size() != 2) throw ScriptError{"usage: dump W[.NAME]"};
        const std::string& target = words[1];
        const std::size_t dot = target.find('.');
        std::string body;
        if (dot == std::string::npos) {
            QWidget* w = window(target);
            body = std::string("enabled=") + Bool(!w->testAttribute(Qt::WA_ForceDisabled)) +
                   " visible=" + Bool(w->isVisible()) + "\n";
        } else {
            auto [w, name] = control(target, false);
            if (!w->isVisible()) throw ScriptError{"window " + target.substr(0, dot) + " is hidden"};
            body = name == QLatin1String("state")                               ? state(target.substr(0, dot))
                   : target == "composer.check"                                 ? composerCheck()
                   : target == "composer.clues" ? dump::Clues(puzzle::ComposerPuzzle(app_.program().Form2))
                   : target == "solver.hint"                                    ? dump::SolverHint(app_.solver().help())
                   : target == "solver.progress" ? dump::SolverProgress(app_.solver().help())
                   : target == "solver.clues"    ? solverClues()
                                                                                : controlDump(w, name, target);
        }
        out_ += "== " + target + "\n" + body;
    }

    std::string controlDump(QWidget* w, const QString& name, const std::string& target) {
        for (auto* edit : w->findChildren<ui::EditView*>(name))
            if (edit->objectName() == name) return dump::Edit(edit->model());
        for (auto* memo : w->findChildren<ui::LogPaneView*>(name))
            if (memo->objectName() == name) return dump::Pane(memo->model());
        for (auto* grid : w->findChildren<ui::StringGridView*>(name))
            if (grid->objectName() == name) return dump::Grid(grid->model());
        for (auto* button : w->findChildren<QPushButton*>(name))
            if (button->objectName() == name)
                return std::string("enabled=") + Bool(!button->testAttribute(Qt::WA_ForceDisabled)) + "\n";
        if (auto* main = qobject_cast<QMainWindow*>(w))
            for (QAction* action : main->menuBar()->actions())
                if (action->objectName() == name) return std::string("enabled=") + Bool(action->isEnabled()) + "\n";
        if (QAction* action = menuCommand(w, name)) return std::string("enabled=") + Bool(action->isEnabled()) + "\n";
        throw ScriptError{"no such control: " + target};
    }

    // The last "preveri": solutions=N, second=CELLS, redundant=CELLS; all empty before the first.
    std::string composerCheck() {
        const puzzle::ComposerCheckState& c = app_.composer().check();
        const auto cells = [](const puzzle::CellList& list) {
            std::string text;
            for (auto [col, row] : list) text += (text.empty() ? "" : " ") + std::to_string(col) + "," + std::to_string(row);
            return text;
        };
        if (!c.checked) return "solutions=\nsecond=\nredundant=\n";
        return "solutions=" + std::to_string(c.last.solutions) + "\nsecond=" + cells(c.last.second) +
               "\nredundant=" + cells(c.last.redundant) + "\n";
    }

    std::string state(const std::string& window) { return dump::State(app_.program(), window); }

    // The solver's clues as its list shows them; none before "zacni".
    std::string solverClues() {
        const puzzle::SolverForm& solver = app_.program().Form3;
        return puzzle::SolverStarted(solver) ? dump::Clues(puzzle::TransferredPuzzle(solver)) : std::string();
    }

    void dumpFile(const std::vector<std::string>& words) {
        if (words.size() != 2) throw ScriptError{"usage: dump-file PATH"};
        out_ += "== " + words[1] + "\n" + dump::File(words[1]);
    }

    ui::App& app_;
    std::string out_;
    ui::DialogScript& dialogs_;
    puzzle::ScriptedDraws draws_; // the numbers of `random`
};

// Watches for message boxes as they are shown.
class MessageWatcher : public QObject {
public:
    explicit MessageWatcher(Driver& driver) : driver_(driver) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) driver_.messageShown(box);
        return false;
    }

private:
    Driver& driver_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: logicgrid-script SCRIPT   (or - for standard input)" << std::endl;
        return 2;
    }
    std::string script;
    const std::string path = argv[1];
    if (path == "-") {
        script.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            std::cerr << "logicgrid-script: cannot read " << path << std::endl;
            return 2;
        }
        script.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl = script.find('\n');; nl = script.find('\n', start)) {
        lines.push_back(script.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
        if (nl == std::string::npos) break;
        start = nl + 1;
    }

    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Standard error carries the script's errors alone, not the toolkit's chatter.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << message.toStdString() << std::endl;
    });
    QApplication application(argc, argv);
    QApplication::setApplicationName(ui::App::title());
    QApplication::setApplicationVersion(QStringLiteral(LOGICGRID_VERSION));
    // Slovenian, whatever the locale or the user's remembered choice; the script can still choose
    // English in a language menu, which then is not remembered.
    ui::SetLanguageRemembered(false);
    // The recent files of scripted runs stay apart from a person's.
    QApplication::setOrganizationName(QStringLiteral("logicgrid-script"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QDir::tempPath() + QStringLiteral("/logicgrid-script"));
    int status;
    {
        ui::DialogScript dialogs;
        ui::App app(&dialogs);
        app.show();
        QApplication::processEvents();
        Driver driver(app, dialogs);
        MessageWatcher watcher(driver);
        application.installEventFilter(&watcher);
        status = driver.run(lines);
        application.removeEventFilter(&watcher);
    }
    return status;
}
