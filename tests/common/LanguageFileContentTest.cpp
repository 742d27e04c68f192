// The English language file against its sources: every text translated, no placeholder or HTML
// tag lost. A failure names each text, so new texts can be translated after a merge
// (scripts/update-translations, then resources/translations/rampello.en.ts).

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace rampello {
namespace {

// context comes from the name element before the message. finished is true only when the
// translation has no type attribute.
struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// The element's text, with the characters lupdate writes as <byte value="xd"/> put back.
QString elementText(QXmlStreamReader& xml)
{
    QString text;
    // The reader stands on the element's start tag, so the depth starts at 1. Nested starts and
    // ends keep the count, the loop stops at the matching end, and text inside nested elements is
    // included.
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters())
            text += xml.text();
        else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toInt(nullptr, 16));
        } else if (xml.isEndElement())
            --depth;
    }
    return text;
}

std::vector<Message> readTs(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty list. The translation test catches that with its empty
    // check.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = elementText(xml);
        else if (xml.name() == QLatin1String("message"))
            message = Message{context, {}, {}, true};
        else if (xml.name() == QLatin1String("source"))
            message.source = elementText(xml);
        else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.finished = type.isEmpty();
            message.translation = elementText(xml);
            // Unfinished messages are kept so the first test can list them; obsolete and vanished
            // ones take part in no test.
            if (type != QLatin1String("obsolete") && type != QLatin1String("vanished"))
                messages.push_back(message);
        }
    }
    // This check runs inside the helper, so a parse error fails whichever test read the file.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return messages;
}

QStringList sorted(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    // Matches are lowered and sorted, so case and order do not matter, but counts do: a tag used
    // twice in the source must appear twice in the translation.
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found << match.captured(0).toLower();
    found.sort();
    return found;
}

std::string named(const Message& message)
{
    return "[" + message.context.toStdString() + "] \"" + message.source.toStdString() + "\"";
}

const QString kFolder = QStringLiteral(RAMPELLO_TRANSLATIONS_DIR);

TEST(EnglishLanguageFile, TranslatesEverySourceText)
{
    const std::vector<Message> messages = readTs(kFolder + "/rampello.en.ts");
    ASSERT_FALSE(messages.empty());
    std::vector<std::string> missing;
    for (const Message& message : messages)
        if (!message.finished || message.translation.trimmed().isEmpty())
            missing.push_back(named(message));
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts have no English translation:\n" << [&] {
        std::string list;
        for (const std::string& text : missing)
            list += "  " + text + "\n";
        return list;
    }();
}

TEST(EnglishLanguageFile, KeepsThePlaceholdersAndTagsOfEachSource)
{
    const QRegularExpression placeholders(QStringLiteral("%L?\\d+"));
    // Placeholders are %1 or %L1 forms. Tags are compared only by their opening or closing name,
    // so attributes may differ.
    const QRegularExpression tags(QStringLiteral("</?[a-zA-Z][a-zA-Z0-9]*"));
    for (const Message& message : readTs(kFolder + "/rampello.en.ts")) {
        // Empty translations are skipped here because the first test already reports them.
        if (message.translation.isEmpty())
            continue;
        EXPECT_EQ(sorted(message.translation, placeholders), sorted(message.source, placeholders))
            << "placeholders of " << named(message) << " in \"" << message.translation.toStdString() << "\"";
        EXPECT_EQ(sorted(message.translation, tags), sorted(message.source, tags))
            << "HTML tags of " << named(message) << " in \"" << message.translation.toStdString() << "\"";
    }
}

TEST(LanguageFiles, HoldTheSameSourceTexts)
{
    // Both files come from one refresh of the sources.
    const auto sources = [](const std::vector<Message>& messages) {
        std::vector<std::pair<QString, QString>> keys;
        for (const Message& message : messages)
            keys.emplace_back(message.context, message.source);
        // Sorting makes the file order irrelevant, but a text that occurs twice in one file must
        // occur twice in the other.
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    EXPECT_EQ(sources(readTs(kFolder + "/rampello.ru.ts")), sources(readTs(kFolder + "/rampello.en.ts")));
}

} // namespace
} // namespace rampello
