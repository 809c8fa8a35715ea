// Writes a desktop file from its template with the build's brand filled in, so that the
// desktop entry and the metainfo name the program as its windows do.
#include "brand/brand.h"

#include <QFile>
#include <QTextStream>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        QTextStream(stderr) << "usage: fill_brand_template TEMPLATE OUTPUT\n";
        return 2;
    }
    QFile input(QString::fromLocal8Bit(argv[1]));
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly))
        return 1;
    const Brand brand = Brand::current();
    QString text = QString::fromUtf8(input.readAll());
    text.replace(QStringLiteral("{{appTitle}}"), brand.appTitle)
        .replace(QStringLiteral("{{websiteUrl}}"), brand.websiteUrl());
    return output.write(text.toUtf8()) < 0 ? 1 : 0;
}
