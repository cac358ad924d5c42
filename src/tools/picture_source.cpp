// quintaro-picture-source <out.cpp> <Window-Control.png>...: turns the
// pre-rendered pictures (src/base/prerendered) into premultiplied pixels in
// a C++ source file, at build time, so that the program shows them without
// decoding anything.

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTextStream>

// Returns 2 for a wrong command line, 1 when a picture or the output fails, else 0. The whole
// source text is gathered in memory first, so a picture that cannot be read ends the run before
// the output file is opened.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        QTextStream(stderr) << "usage: quintaro-picture-source <out.cpp> <Window-Control.png>...\n";
        return 2;
    }
    QString text;
    QTextStream out(&text);
    out << "// Made by quintaro-picture-source from src/base/prerendered at build time.\n"
           "#include \"base/prerendered_pixels.h\"\n\n"
           "namespace pictures {\nnamespace {\n";
    QStringList entries;
    for (int i = 1; i < args.size(); ++i) {
        QImageReader reader(args.at(i), "png");
        reader.setAutoDetectImageFormat(false);
        // The cast to quint32 below relies on this format, which has one 32-bit value for each
        // pixel. A failed read gives a null image, which stays null through the conversion and is
        // caught by the check below.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The base name must have exactly one hyphen: "About-Icon.png" gives "About" and "Icon",
        // while "A-B-C.png" gives three parts and is refused.
        const QStringList name = QFileInfo(args.at(i)).completeBaseName().split(QLatin1Char('-'));
        if (image.isNull() || name.size() != 2) {
            QTextStream(stderr) << "cannot read " << args.at(i) << "\n";
            return 1;
        }
        out << "alignas(16) const quint32 Pixels" << i << "[] = {";
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const quint32 *>(image.constScanLine(y));
            // Starts a new line at x = 0, 8, 16 and so on.
            for (int x = 0; x < image.width(); ++x)
                out << ((x % 8) ? " " : "\n    ") << "0x" << QString::number(line[x], 16) << ",";
        }
        out << "\n};\n";
        entries << QStringLiteral("    {\"%1\", \"%2\", %3, %4, Pixels%5},\n")
                       .arg(name.at(0), name.at(1))
                       .arg(image.width())
                       .arg(image.height())
                       .arg(i);
    }
    // The closing row of nulls marks the end of the table without a count.
    out << "} // namespace\n\nconst PrerenderedPixels prerenderedPixels[] = {\n"
        << entries.join(QString()) << "    {nullptr, nullptr, 0, 0, nullptr},\n};\n\n} // namespace pictures\n";
    out.flush();
    QFile file(args.at(0));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        return 1;
    return 0;
}
