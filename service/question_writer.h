#pragma once

#include "catalog.h"
#include "catalog_json.h"
#include "content_cipher.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>

#include <optional>

// What a question shows of its answer: an exercise the correct one, an exam nothing, a review
// the given and the correct one, a redo the correct one.
enum class QuestionView { Exercise, Exam, Review, Redo };

// Writes questions with their content encrypted under the key of the requesting token.
class QuestionWriter
{
public:
    QuestionWriter(const Catalog &catalog, const CatalogJson &json, const QString &jti);

    QJsonArray write(const QList<qint64> &questionIds, QuestionView view,
        const QHash<qint64, std::optional<qint64>> &given = {}) const;

private:
    QJsonObject _question(
        const CatalogQuestion &question, QuestionView view, std::optional<qint64> given) const;
    QJsonArray _answers(const CatalogQuestion &question, QuestionView view) const;

    const Catalog &_catalog;
    const CatalogJson &_json;
    ContentCipher _cipher;
};
