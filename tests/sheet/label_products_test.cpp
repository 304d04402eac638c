// SPDX-FileCopyrightText: 2026 Kvikods komanda
// SPDX-License-Identifier: GPL-3.0-or-later

// gLabels' template database: units, papers, equivalents, what is left out,
// and files that are not what they claim to be.

#include "sheet/label_products.h"
#include "sheet/length_units.h"

#include "test_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kvikods {
namespace {

// Follows gLabels templates from XML to usable labels. lengthInMm() turns the units into
// millimetres, readLabelProducts() collects the products of a directory, and findLabelProduct(),
// labelCells() and labelListingLine() work on that list. The later tests feed
// parseLabelTemplates() broken or hostile documents and put odd files into a directory; the
// expected answer is an empty list or the remaining good products, not an error.
const QString FIXTURES = QStringLiteral(KVIKODS_SHEET_FIXTURES) + QStringLiteral("/templates");

struct LengthCase {
    const char* text;
    // Empty when the text must be refused.
    std::optional<double> mm;
};

// The equal results follow from 72 points or 6 picas to the inch, and 25.4 mm to the inch.
// Negative, absurdly large and non-finite lengths are refused, not clamped.
const LengthCase LENGTH_CASES[] = {
    {"63.5mm", 63.5},
    {"72", 25.4}, // a bare number is in points
    {"72pt", 25.4},
    {"1in", 25.4},
    {"2.54cm", 25.4},
    {"6pc", 25.4},
    {" 7.25 mm ", 7.25},
    {"0", 0.0},
    {"", std::nullopt},
    {"mm", std::nullopt},
    {"-1mm", std::nullopt},
    {"10furlong", std::nullopt},
    {"1e9mm", std::nullopt},
    {"nan", std::nullopt},
    {"5,5mm", std::nullopt}, // a decimal comma is not gLabels'
};

TEST(LengthInMm, ReadsGlabelsUnits)
{
    for (const LengthCase& c : LENGTH_CASES) {
        const auto mm = lengthInMm(c.text);
        // Must stop the test on a mismatch, since both optionals are dereferenced below.
        ASSERT_EQ(mm.has_value(), c.mm.has_value()) << '"' << c.text << '"';
        if (mm) {
            EXPECT_NEAR(*mm, *c.mm, 1e-9) << c.text;
        }
    }
}

TEST(LabelProducts, OffersTheRectangularProductsWithTheirEquivalents)
{
    const std::vector<LabelTemplate> products = readLabelProducts(FIXTURES);
    std::vector<std::string> lines;
    for (const LabelTemplate& product : products) lines.push_back(labelListingLine(product));
    // Tab-separated fields: name, description, paper, labels across × down, label size. An
    // equivalent gets a line of its own with the same geometry, as the two Avery lines show, and a
    // product with two layouts joins them with a plus. The order of the lines is part of the
    // check.
    const std::vector<std::string> expected{
        "Avery J8160\tAddress labels\tA4\t3×7\t63,5×38,1 mm",
        "Avery L7160\tAddress labels\tA4\t3×7\t63,5×38,1 mm",
        "Kvikods Bond\tPamīšus\tA5\t2×2+1×2\t40×30 mm",
        "Kvikods Edge\tNo malas\tA4\t3×8\t70×37,1 mm",
        "Kvikods Tags-2x3\tKartes\t100×150 mm\t2×3\t45×45 mm",
        "Kvikods Wide\tPlats\t150×100 mm\t3×2\t45×45 mm",
    };
    EXPECT_EQ(lines, expected);
}

TEST(LabelProducts, KeepTheGeometryOfTheXml)
{
    const std::vector<LabelTemplate> products = readLabelProducts(FIXTURES);
    // Written in lower case on purpose: the lookup ignores case.
    const auto avery = findLabelProduct(products, "avery l7160");
    ASSERT_TRUE(avery.has_value());
    EXPECT_EQ(avery->paper.name, "A4");
    EXPECT_DOUBLE_EQ(avery->marginXMm, 1.5);
    EXPECT_DOUBLE_EQ(avery->marginYMm, 1.5);
    const std::vector<RectMm> cells = labelCells(*avery);
    ASSERT_EQ(cells.size(), 21u);
    // Cells run row by row. With three columns, index 4 is the second cell of the second row, so
    // it lies one step right and one step down from the origin.
    EXPECT_DOUBLE_EQ(cells[4].x, 7.25 + 66.0);
    EXPECT_DOUBLE_EQ(cells[4].y, 15.15 + 38.1);

    // Points, with no margin of its own: the 2 mm default.
    const auto tags = findLabelProduct(products, "Kvikods Tags-2x3");
    ASSERT_TRUE(tags.has_value());
    // Lengths given in points do not convert to round millimetres, hence the wider tolerance.
    EXPECT_NEAR(tags->paper.widthMm, 100.0, 1e-3);
    EXPECT_NEAR(tags->layouts[0].dyMm, 48.0, 1e-3);
    EXPECT_DOUBLE_EQ(tags->marginXMm, 2.0);

    // Two layouts read as rows, and margins across and down apart.
    const auto bond = findLabelProduct(products, "Kvikods Bond");
    ASSERT_TRUE(bond.has_value());
    EXPECT_DOUBLE_EQ(bond->marginXMm, 3.0);
    EXPECT_DOUBLE_EQ(bond->marginYMm, 1.0);
    std::vector<std::pair<double, double>> corners;
    for (const RectMm& cell : labelCells(*bond)) corners.emplace_back(cell.x, cell.y);
    // The cells of both layouts are merged by position: x 10, 55 and 100 at y 10 come before
    // anything at y 70, instead of one layout after the other.
    const std::vector<std::pair<double, double>> rows{{10, 10}, {55, 10}, {100, 10}, {10, 70}, {55, 70}, {100, 70}};
    EXPECT_EQ(corners, rows);

    EXPECT_FALSE(findLabelProduct(products, "Kvikods Round").has_value());
    // A brand alone is no match; the lookup needs the whole name.
    EXPECT_FALSE(findLabelProduct(products, "Avery").has_value());
}

TEST(LabelProducts, NoDatabaseMeansNoProducts)
{
    EXPECT_TRUE(readLabelProducts(QStringLiteral("/nonexistent/libglabels")).empty());
}

// The count cases below edit this text by search and replace, and QByteArray::replace changes
// nothing when the pattern is absent. Keep the spelling and order of nx and ny in step with them.
const char* const VALID_TEMPLATE = R"(<Template brand="X" part="1" size="A4" description="d">
  <Label-rectangle width="50mm" height="20mm"><Layout nx="2" ny="2" x0="0" y0="0" dx="60mm" dy="30mm"/></Label-rectangle>
</Template>)";

// Puts the document type between the XML declaration and the root element, where XML expects it;
// an empty argument leaves it out.
QByteArray templateFile(const QByteArray& doctype)
{
    return "<?xml version=\"1.0\"?>\n" + doctype + "<Glabels-templates>" + VALID_TEMPLATE + "</Glabels-templates>\n";
}

struct HostileCase {
    const char* name;
    QByteArray xml;
};

TEST(LabelProducts, RefuseHostileXml)
{
    const std::vector<PaperSize> papers{a4Paper()};
    // Without this check a parser that refuses everything would pass all the cases below.
    ASSERT_EQ(parseLabelTemplates(templateFile(""), papers).size(), 1u) << "the well-formed base case";
    // gLabels' own files may name their DTD; that alone is harmless.
    EXPECT_EQ(parseLabelTemplates(templateFile("<!DOCTYPE Glabels-templates SYSTEM \"glabels-3.0.dtd\">\n"), papers).size(), 1u);
    // The entities are declared but not used in the body, so the declaration alone must lead to
    // refusal. The unclosed case holds one complete template before the break, and even that one
    // must not be returned.
    const HostileCase cases[] = {
        {"ExternalEntity", templateFile("<!DOCTYPE t [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n")},
        {"BillionLaughs", templateFile("<!DOCTYPE t [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>\n")},
        {"UnclosedElement", "<Glabels-templates>" + QByteArray(VALID_TEMPLATE) + "<Template brand=\"Y\""},
        {"NotXml", "\x89PNG\r\n\x1a\n"},
        {"HugeCounts", QByteArray(VALID_TEMPLATE).replace("nx=\"2\"", "nx=\"99999999999\"")},
        {"TooManyLabels", QByteArray(VALID_TEMPLATE).replace("nx=\"2\" ny=\"2\"", "nx=\"1000\" ny=\"1000\"")},
    };
    for (const HostileCase& c : cases) {
        EXPECT_TRUE(parseLabelTemplates(c.xml, papers).empty()) << c.name;
    }
}

TEST(LabelProducts, PassOverFilesThatAreNotSmallRegularFiles)
{
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("good.xml"));
    test::put(good, templateFile(""));
    // A FIFO would block a plain open; a large file is refused before it is read.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo.xml"))).constData(), 0600), 0);
    QFile large(dir.filePath(QStringLiteral("large.xml")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // One byte past the limit, the smallest size that must be refused; resizing avoids writing the
    // content.
    ASSERT_TRUE(large.resize(MAX_TEMPLATE_FILE_BYTES + 1));
    large.close();
    // A directory whose name ends like a template file must be passed over too.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.xml")));
    const std::vector<LabelTemplate> products = readLabelProducts(dir.path());
    ASSERT_EQ(products.size(), 1u);
    // The name is the brand and the part joined by a space, which shows that the surviving product
    // came from the good file.
    EXPECT_EQ(products[0].name(), "X 1");
}

} // namespace
} // namespace kvikods
