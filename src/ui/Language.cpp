#include "ui/Language.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QStringList>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace ui {

namespace {

// The contexts of the program's own texts: its classes in namespace ui, and QObject, whose tr()
// the functions outside a class use. Qt's own texts are left to Qt.
bool OwnContext(const char* context) {
    return std::strncmp(context, "ui::", 4) == 0 || std::strcmp(context, "QObject") == 0;
}

// Whether `text` is `translation` with something in place of each of its %1 ... %9; never for a
// translation of placeholders alone, which anything would fill in.
bool FilledIn(const QString& translation, const QString& text) {
    QStringList pieces; // the words between the placeholders
    qsizetype from = 0;
    for (qsizetype at = 0; at + 1 < translation.size(); ++at)
        if (translation[at] == u'%' && translation[at + 1] >= u'1' && translation[at + 1] <= u'9') {
            pieces << translation.mid(from, at - from);
            from = at + 2;
        }
    if (pieces.isEmpty()) return false;
    pieces << translation.mid(from);
    if (pieces.join(QString()).trimmed().isEmpty()) return false;
    if (!text.startsWith(pieces.front()) || !text.endsWith(pieces.back()) ||
        text.size() < pieces.front().size() + pieces.back().size())
        return false;
    qsizetype at = pieces.front().size();
    const qsizetype end = text.size() - pieces.back().size();
    for (qsizetype i = 1; i + 1 < pieces.size(); ++i) {
        at = text.indexOf(pieces[i], at);
        if (at < 0 || at + pieces[i].size() > end) return false;
        at += pieces[i].size();
    }
    return true;
}

// The language's catalogue (English, or Slovenian with only the forms of the texts with a count)
// for the program's own contexts; notes the translations it gave (IsCatalogueTranslation).
class Catalogue : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        if (!context || !sourceText || !OwnContext(context) || !catalogue_) return {};
        QString text = catalogue_->translate(context, sourceText, disambiguation, n);
        if (!text.isEmpty() && english_) translations_.insert(text);
        return text;
    }
    bool isEmpty() const override { return false; }

    void switchTo(Language language) {
        catalogue_ = std::make_unique<QTranslator>();
        QFile file(QStringLiteral(":/i18n/logicgrid_%1.qm").arg(LanguageCode(language)));
        data_ = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        if (!catalogue_->load(reinterpret_cast<const uchar*>(data_.constData()), int(data_.size()))) catalogue_.reset();
        english_ = language == Language::English;
        translations_.clear();
    }

    // A translation as it stands, or one whose %1, %2 ... stand for any text.
    bool isTranslation(const QString& text) const {
        return translations_.contains(text) || std::any_of(translations_.begin(), translations_.end(), [&](const QString& t) {
                   return FilledIn(t, text);
               });
    }

private:
    std::unique_ptr<QTranslator> catalogue_;
    QByteArray data_; // the catalogue's bytes, which the translator reads in place
    bool english_ = false;
    mutable QSet<QString> translations_;
};

// Sets its owner's texts now and on every switch: Qt sends QEvent::LanguageChange to every window
// and each widget passes it on to its children, this one among them.
class TextSetter : public QObject {
public:
    TextSetter(QWidget* owner, std::function<void()> setTexts) : QObject(owner), setTexts_(std::move(setTexts)) {
        setTexts_();
    }
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) setTexts_();
        return QObject::event(event);
    }

private:
    std::function<void()> setTexts_;
};

Catalogue* catalogue = nullptr;
Language current = Language::Slovenian;
bool remembered = true;

const char* const kSettingsKey = "language";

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
    c.switchTo(language);
    current = language;
    // Installing again sends QEvent::LanguageChange to every window, which sets its texts anew.
    QCoreApplication::removeTranslator(&c);
    QCoreApplication::installTranslator(&c);
}

Language CurrentLanguage() { return current; }

void WatchTexts() { TheCatalogue(); }

void SetTexts(QWidget* owner, std::function<void()> setTexts) { new TextSetter(owner, std::move(setTexts)); }

void SetLanguageRemembered(bool on) { remembered = on; }

void AddLanguageMenu(QMenuBar* bar) {
    TheCatalogue();
    QMenu* menu = bar->addMenu(QString());
    menu->setObjectName(QStringLiteral("languageMenu"));
    menu->setToolTipsVisible(true);
    auto* group = new QActionGroup(menu);
    const auto add = [&](const char* name, Language language) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        action->setCheckable(true);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu, [language] {
            if (remembered) Settings().setValue(QLatin1String(kSettingsKey), LanguageCode(language));
            if (language != current) SetLanguage(language);
        });
        return action;
    };
    QAction* slovenian = add("LanguageSl", Language::Slovenian);
    QAction* english = add("LanguageEn", Language::English);
    SetTexts(menu, [menu, slovenian, english] {
        menu->setTitle(QCoreApplication::translate("ui::Language", "&Jezik"));
        //: Each language is named in its own words, in every language.
        slovenian->setText(QCoreApplication::translate("ui::Language", "Slovenščina"));
        //: Each language is named in its own words, in every language.
        english->setText(QCoreApplication::translate("ui::Language", "English"));
        for (QAction* action : {slovenian, english}) {
            action->setToolTip(QCoreApplication::translate("ui::Language", "Napisi, menuji in pomoč v tem jeziku; "
                                                                           "izbira velja tudi ob naslednjem zagonu"));
            action->setChecked((action == english) == (current == Language::English));
        }
    });
}

bool IsCatalogueTranslation(const QString& text) { return TheCatalogue().isTranslation(text); }

} // namespace ui
