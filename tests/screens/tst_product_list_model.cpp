/*
 * Drives ProductListModel through setProducts() and reads the results back through its roles, its
 * row count and its signals. A table of products with differing optional fields checks the roles,
 * with the details text joining site and validity. Two further tests separate a load with the same
 * product ids, which must keep its rows, from one with other ids, which must reset them. An item
 * model tester watches each model from before its first load.
 */
#include "screens/home/product_list_model.h"

#include "format/date_format.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Leaves the optional fields and canDoExam as Product sets them, so a test row states just what it
// adds.
Product product(qint64 id, const QString &name)
{
    Product product;
    product.productId = id;
    product.name = name;
    return product;
}

} // namespace

class ProductListModelTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rolesOfOneProduct_data();
    void rolesOfOneProduct();
    void sameProductsKeepTheirRows();
    void otherProductsResetTheRows();
};

void ProductListModelTest::rolesOfOneProduct_data()
{
    QTest::addColumn<Product>("product");
    QTest::addColumn<QString>("imageUrl");
    QTest::addColumn<QString>("details");

    // The expected texts put the same instant through formatDate(), so these rows pin the wording
    // around the date and not the date format itself.
    const QDateTime until(QDate(2027, 9, 16), QTime(12, 0), Qt::UTC);
    Product bare = product(7, QStringLiteral("Basis"));
    QTest::newRow("nothing known") << bare << QString() << QString();

    Product full = bare;
    full.imageUrl = QStringLiteral("https://img.example/p.png");
    full.siteName = QStringLiteral("ToviBrisko");
    full.validUntil = until;
    full.canDoExam = true;
    QTest::newRow("site and validity")
        << full << *full.imageUrl << QStringLiteral("ToviBrisko · geldig t/m ") + formatDate(until);

    Product siteOnly = bare;
    siteOnly.siteName = QStringLiteral("ToviCalmira");
    QTest::newRow("site only") << siteOnly << QString() << QStringLiteral("ToviCalmira");

    Product validityOnly = bare;
    validityOnly.validUntil = until;
    QTest::newRow("validity only")
        << validityOnly << QString() << QStringLiteral("geldig t/m ") + formatDate(until);
}

void ProductListModelTest::rolesOfOneProduct()
{
    QFETCH(Product, product);
    QFETCH(QString, imageUrl);
    QFETCH(QString, details);
    ProductListModel model;
    // Attached while the model is still empty, so the change to one row is checked for consistent
    // signals as well. QtTest mode turns a breach into a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    model.setProducts({ product });

    QCOMPARE(model.rowCount(), 1);
    const QModelIndex row = model.index(0);
    QCOMPARE(row.data(ProductListModel::ProductIdRole).toLongLong(), product.productId);
    QCOMPARE(row.data(ProductListModel::NameRole).toString(), product.name);
    QCOMPARE(row.data(ProductListModel::ImageUrlRole).toString(), imageUrl);
    QCOMPARE(row.data(ProductListModel::DetailsRole).toString(), details);
    QCOMPARE(row.data(ProductListModel::CanDoExamRole).toBool(), product.canDoExam);
    const auto handedOver = row.data(ProductListModel::ProductRole).value<Product>();
    QCOMPARE(handedOver.productId, product.productId);
    QCOMPARE(handedOver.validUntil, product.validUntil);
    QCOMPARE(model.roleNames().value(ProductListModel::DetailsRole), QByteArray("details"));
}

void ProductListModelTest::sameProductsKeepTheirRows()
{
    ProductListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setProducts({ product(1, QStringLiteral("A")), product(2, QStringLiteral("B")) });
    // The spies start after the first load, so its signals are not counted.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);

    model.setProducts({ product(1, QStringLiteral("A2")), product(2, QStringLiteral("B")) });

    QVERIFY(resets.isEmpty());
    // Product 1 changes from A to A2 while product 2 stays equal, and that must arrive as a single
    // dataChanged.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(model.index(0).data(ProductListModel::NameRole).toString(), QStringLiteral("A2"));
}

void ProductListModelTest::otherProductsResetTheRows()
{
    ProductListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setProducts({ product(1, QStringLiteral("A")), product(2, QStringLiteral("B")) });
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

    // The ids go from 1, 2 to 2 alone. Product 2 itself is unchanged, but the rows no longer
    // match, so a reset is due.
    model.setProducts({ product(2, QStringLiteral("B")) });
    QCOMPARE(resets.size(), 1);
    QCOMPARE(model.rowCount(), 1);
    // Emptying a filled model counts as a change of rows too, which brings the total to two
    // resets.
    model.setProducts({});
    QCOMPARE(resets.size(), 2);
    QCOMPARE(model.rowCount(), 0);
}

QTEST_GUILESS_MAIN(ProductListModelTest)
#include "tst_product_list_model.moc"
