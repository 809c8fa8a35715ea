#pragma once

class AccountBook;
class Catalog;
class ResultBook;

// Puts the earlier results of the sample accounts into the result book, dated back from now.
void loadSampleHistory(ResultBook &results, const Catalog &catalog, const AccountBook &accounts);
