#include "ui/Language.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

namespace {

// Where a shown text came from: the arguments of its tr() call.
struct Source {
    QByteArray context, text, disambiguation;
    int n = -1;
};

// The contexts of the program's own texts: its classes in namespace ui, and QObject, whose tr()
// the functions outside a class use. Qt's own texts are left to Qt.
bool OwnContext(const char* context) {
    return std::strncmp(context, "ui::", 4) == 0 || std::strcmp(context, "QObject") == 0;
}

// The placeholders of a tr() text that arg() fills in.
const QRegularExpression& Placeholder() {
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    return placeholder;
}

// The same and the count (%n) that tr() itself fills in; the count stands as placeholder 0.
const QRegularExpression& PlaceholderOrCount() {
    static const QRegularExpression placeholder(QStringLiteral("%([1-9n])"));
    return placeholder;
}
constexpr int kCount = 0;

// A text with %1 ... %9 or %n in it as a pattern that matches it filled in; `order` gets the
// number of each placeholder in the order of the pattern's groups. An empty pattern when the text
// has none, or nothing but placeholders (which would match anything).
QRegularExpression TemplatePattern(const QString& text, QList<int>* order = nullptr) {
    QString pattern;
    qsizetype at = 0;
    bool anyText = false;
    for (auto it = PlaceholderOrCount().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString before = text.mid(at, m.capturedStart() - at);
        anyText = anyText || !before.trimmed().isEmpty();
        const bool count = m.captured(1) == QLatin1String("n");
        pattern += QRegularExpression::escape(before) + (count ? QStringLiteral("([0-9]+)") : QStringLiteral("(.*?)"));
        if (order) order->push_back(count ? kCount : m.captured(1).toInt());
        at = m.capturedEnd();
    }
    if (at == 0) return QRegularExpression(); // no placeholder
    const QString after = text.mid(at);
    anyText = anyText || !after.trimmed().isEmpty();
    if (!anyText) return QRegularExpression();
    pattern += QRegularExpression::escape(after);
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern),
                              QRegularExpression::DotMatchesEverythingOption);
}

// Sits in front of the language's catalogue (English, or Slovenian with only the forms of the
// texts with a count) and notes, for every text of the program's own contexts, which tr() call
// gave it. Switching the language translates those calls anew.
class Catalogue : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (!context || !sourceText || !OwnContext(context)) return {};
        QString text = catalogue_ ? catalogue_->translate(context, sourceText, disambiguation, n) : QString();
        if (!text.isEmpty() && english_) translations_.insert(text);
        if (text.isEmpty()) text = QString::fromUtf8(sourceText);
        QList<Source>& sources = shown_[text];
        const Source source{context, sourceText, disambiguation, n};
        const bool known = std::any_of(sources.begin(), sources.end(), [&](const Source& s) {
            return s.context == source.context && s.text == source.text && s.disambiguation == source.disambiguation;
        });
        if (!known) sources.push_back(source);
        return text;
    }
    bool isEmpty() const override { return false; }

    // Loads the language's catalogue; returns what was shown so far.
    QHash<QString, QList<Source>> switchTo(Language language) {
        catalogue_ = std::make_unique<QTranslator>();
        QFile file(QStringLiteral(":/i18n/logicgrid_%1.qm").arg(LanguageCode(language)));
        data_ = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (!catalogue_->load(reinterpret_cast<const uchar*>(data_.constData()), int(data_.size()))) catalogue_.reset();
        english_ = language == Language::English;
        translations_.clear();
        return std::exchange(shown_, {});
    }

    // A translation as it stands, or one whose %1, %2 ... stand for any text.
    bool isTranslation(const QString& text) const {
        if (translations_.contains(text)) return true;
        return std::any_of(translations_.begin(), translations_.end(), [&](const QString& t) {
            const QRegularExpression pattern = TemplatePattern(t);
            return !pattern.pattern().isEmpty() && pattern.match(text).hasMatch();
        });
    }

private:
    std::unique_ptr<QTranslator> catalogue_;
    QByteArray data_; // the catalogue's bytes, which the translator reads in place
    bool english_ = false;
    mutable QHash<QString, QList<Source>> shown_;
    mutable QSet<QString> translations_;
};

Catalogue* catalogue = nullptr;
Language current = Language::Slovenian;
bool remembered = true;

const char* const kSettingsKey = "language";
const char* const kLanguageProperty = "logicgridLanguage";

QSettings Settings() { return QSettings(QStringLiteral("logicgrid"), QStringLiteral("logicgrid")); }

Catalogue& TheCatalogue() {
    if (!catalogue) {
        catalogue = new Catalogue;
        catalogue->switchTo(current); // Slovenian needs its catalogue, too
        catalogue->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(catalogue);
    }
    return *catalogue;
}

// What the windows showed in the language before a switch: each text that a tr() call gave, and
// those of them with placeholders, which the windows show filled in (a status line with a count).
struct Shown {
    struct Template {
        QRegularExpression pattern;
        QList<int> order;
        QList<Source> sources;
        qsizetype literal = 0; // characters besides the placeholders
    };
    explicit Shown(QHash<QString, QList<Source>> texts) : exact(std::move(texts)) {
        for (auto it = exact.cbegin(); it != exact.cend(); ++it) {
            Template t;
            t.pattern = TemplatePattern(it.key(), &t.order);
            if (t.pattern.pattern().isEmpty()) continue;
            t.sources = it.value();
            t.literal = it.key().size() - 2 * t.order.size();
            templates.push_back(std::move(t));
        }
        // Where several match, the one with the most words of its own.
        std::sort(templates.begin(), templates.end(),
                  [](const Template& a, const Template& b) { return a.literal > b.literal; });
    }
    QHash<QString, QList<Source>> exact;
    std::vector<Template> templates;
};

// Of the tr() calls that gave a text, the one whose class the object or one of its parents is;
// the first one when none is.
const Source& Pick(const QList<Source>& sources, const QObject* object) {
    if (sources.size() > 1)
        for (const QObject* o = object; o; o = o->parent())
            for (const Source& s : sources)
                if (o->inherits(s.context.constData())) return s;
    return sources.front();
}

// The properties that hold interface texts. "text" only where it is a caption, never the contents
// of an edit.
bool IsCaptionProperty(const QObject* object, const char* property) {
    if (std::strcmp(property, "text") != 0) return true;
    return qobject_cast<const QAbstractButton*>(object) || qobject_cast<const QLabel*>(object) ||
           qobject_cast<const QAction*>(object);
}

QString Translate(const Source& s, int n) {
    return QCoreApplication::translate(s.context.constData(), s.text.constData(), s.disambiguation.constData(), n);
}

// `text` in the new language, or a null text when no tr() call of the old one gave it. With
// `inner`, only a text with placeholders of its own counts: what fills a placeholder is data,
// unless it is such a text, which a status line builds with a tr() call of its own ("Mreža: %1,
// %2." with its counts, a hint with its rule and gesture).
QString Again(const QString& text, const Shown& shown, const QObject* object, bool inner = false) {
    if (const auto it = shown.exact.find(text); it != shown.exact.end() && !inner) {
        const Source& s = Pick(it.value(), object);
        return Translate(s, s.n);
    }
    for (const Shown::Template& t : shown.templates) {
        const QRegularExpressionMatch m = t.pattern.match(text);
        if (!m.hasMatch()) continue;
        // Each placeholder of the translation gets what it stood for, in one pass, so that a value
        // that holds a "%2" stays as it is; the count picks the translation's form.
        QString filled[10];
        int n = -1;
        for (qsizetype g = 0; g < t.order.size(); ++g) {
            const QString value = m.captured(int(g) + 1);
            if (t.order[g] == kCount) {
                bool ok = false;
                n = value.toInt(&ok);
                if (!ok) n = -1;
                continue;
            }
            const QString again = inner ? QString() : Again(value, shown, object, true);
            filled[t.order[g]] = again.isNull() ? value : again;
        }
        if (t.order.contains(kCount) && n < 0) continue; // a number too large for a count
        const QString translated = Translate(Pick(t.sources, object), n);
        QString again;
        qsizetype at = 0;
        for (auto it = Placeholder().globalMatch(translated); it.hasNext();) {
            const QRegularExpressionMatch p = it.next();
            again += translated.mid(at, p.capturedStart() - at) + filled[p.captured(1).toInt()];
            at = p.capturedEnd();
        }
        return again + translated.mid(at);
    }
    return {};
}

void Retranslate(QObject* object, const Shown& shown) {
    static const char* const properties[] = {"text",  "windowTitle",      "toolTip",         "statusTip", "whatsThis",
                                             "title", "specialValueText", "placeholderText"};
    for (const char* property : properties) {
        if (!IsCaptionProperty(object, property)) continue;
        const QVariant value = object->property(property);
        if (value.typeId() != QMetaType::QString) continue;
        const QString again = Again(value.toString(), shown, object);
        if (again.isNull()) continue;
        // A button's new caption sets its shortcut; one of its own, not from the caption, stays.
        auto* button = std::strcmp(property, "text") == 0 ? qobject_cast<QAbstractButton*>(object) : nullptr;
        const QKeySequence shortcut = button ? button->shortcut() : QKeySequence();
        const bool ownShortcut = button && shortcut != QKeySequence::mnemonic(value.toString());
        object->setProperty(property, again);
        if (ownShortcut) button->setShortcut(shortcut);
    }
    if (auto* action = qobject_cast<QAction*>(object)) {
        const QVariant code = action->property(kLanguageProperty);
        if (code.isValid()) action->setChecked(code.toString() == LanguageCode(current));
    }
}

} // namespace

QString LanguageCode(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("sl");
}

Language ChooseLanguage(const QString& stored, const QStringList& uiLanguages) {
    if (stored == QLatin1String("en")) return Language::English;
    if (stored == QLatin1String("sl")) return Language::Slovenian;
    if (!uiLanguages.isEmpty() && (uiLanguages.front() == QLatin1String("en") ||
                                   uiLanguages.front().startsWith(QLatin1String("en-")) ||
                                   uiLanguages.front().startsWith(QLatin1String("en_"))))
        return Language::English;
    return Language::Slovenian;
}

Language StartLanguage() {
    const QString stored = remembered ? Settings().value(QLatin1String(kSettingsKey)).toString() : QString();
    return ChooseLanguage(stored, QLocale::system().uiLanguages());
}

void SetLanguage(Language language) {
    Catalogue& c = TheCatalogue();
    const Shown shown(c.switchTo(language));
    current = language;
    // Installing again tells every widget that the language changed (a help page reloads).
    QCoreApplication::removeTranslator(&c);
    QCoreApplication::installTranslator(&c);
    for (QWidget* window : QApplication::topLevelWidgets()) {
        Retranslate(window, shown);
        for (QObject* child : window->findChildren<QObject*>()) Retranslate(child, shown);
    }
}

Language CurrentLanguage() { return current; }

void WatchTexts() { TheCatalogue(); }

void SetLanguageRemembered(bool on) { remembered = on; }

void AddLanguageMenu(QMenuBar* bar) {
    TheCatalogue();
    QMenu* menu = bar->addMenu(QCoreApplication::translate("ui::Language", "&Jezik"));
    menu->setObjectName(QStringLiteral("languageMenu"));
    menu->setToolTipsVisible(true);
    auto* group = new QActionGroup(menu);
    const auto add = [&](const char* name, Language language, const QString& caption) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        action->setChecked(language == current);
        action->setProperty(kLanguageProperty, LanguageCode(language));
        action->setToolTip(QCoreApplication::translate("ui::Language", "Napisi, menuji in pomoč v tem jeziku; "
                                                                       "izbira velja tudi ob naslednjem zagonu"));
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [language] {
            if (remembered) Settings().setValue(QLatin1String(kSettingsKey), LanguageCode(language));
            if (language != current) SetLanguage(language);
        });
    };
    //: Each language is named in its own words, in every language.
    add("LanguageSl", Language::Slovenian, QCoreApplication::translate("ui::Language", "Slovenščina"));
    //: Each language is named in its own words, in every language.
    add("LanguageEn", Language::English, QCoreApplication::translate("ui::Language", "English"));
}

bool IsCatalogueTranslation(const QString& text) { return TheCatalogue().isTranslation(text); }

} // namespace ui
