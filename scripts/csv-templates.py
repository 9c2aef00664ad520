#!/usr/bin/python3
"""Writes the spreadsheet templates of the cost method's CSV imports into data/program/.

Each template has three header rows (a title, a legend of the columns, the column names) that
the import never reads; the rows below them are the user's. The legend workbook lists the room
codes. Run it again after changing a layout (it needs Debian's python3-xlwt):
/usr/bin/python3 scripts/csv-templates.py. The workbooks are kept in the repository, so the build
does not need it.
"""
import os
import xlwt

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "program")

# The codes with the texts and coefficients of their area types; "NP..." are the same kinds of a
# non-residential unit, the last seven the kinds of space.
RESIDENTIAL = [
    ("HM", "obytná/hlavní místnost", 1.0), ("ZKOS", "místnosti se zkoseným stropem", 1.0), ("GAL", "galerie", 0.5),
    ("SCHS", "schodiště - samostatné vnitřní", 1.0), ("SCHO", "schodiště - otevřené schodiště v místnosti", 0.0),
    ("KSTU", "komora/sklep/tech. míst. (uvnitř jedn./RD)", 1.0),
    ("KSTM", "komora/sklep/tech. míst. (mimo jedn./v suterénu)", 0.5), ("BLK", "balkon, lodžie", 0.5),
    ("TRS", "terasa", 0.5), ("ZM", "zimní zahrada", 1.0), ("PB", "průjezdy budovou", 0.0),
    ("MSN", "místnosti stavebně neupravené", 0.0), ("GAR", "garáž", 0.0),
]
ROOM_CODES = (RESIDENTIAL
              + [("NP" + code, text.replace("obytná/hlavní", "hlavní") + " (nebytový prostor)", k)
                 for code, text, k in RESIDENTIAL]
              + [("OBYTP", "Obytné prostory", 1.0), ("KANP", "Kancelářské prostory", 1.0),
                 ("SKLAP", "Skladovací prostory", 1.0), ("PROP", "Provozní prostory", 1.0),
                 ("VYROP", "Výrobní prostory", 1.0), ("OSTP", "Ostatní prostory", 1.0),
                 ("NEPP", "Nepronajatelné prostory", 1.0)])

HEAD = xlwt.easyxf("font: bold on")
LEGEND = xlwt.easyxf("font: italic on; alignment: wrap on")


def workbook(name, title, legend, columns, rows=()):
    book = xlwt.Workbook(encoding="utf-8")
    sheet = book.add_sheet("Tabulka")
    sheet.write(0, 0, title, HEAD)
    for col, (text, name_) in enumerate(zip(legend, columns)):
        sheet.write(1, col, text, LEGEND)
        sheet.write(2, col, name_, HEAD)
        sheet.col(col).width = 256 * max(12, min(40, len(name_) + 4))
    for r, row in enumerate(rows):
        for col, value in enumerate(row):
            sheet.write(3 + r, col, value)
    book.save(os.path.join(OUT, name))


ROOM_COLUMNS = ["Kód", "Plocha [m2]", "Název místnosti", "Plocha pod 1,3 m [m2]"]
ROOM_LEGEND = ["kód druhu plochy (viz Legenda)", "číslo", "text", "jen u ZKOS a NPZKOS"]

workbook("PrehledMistnosti.xls", "Přehled místností", ROOM_LEGEND, ROOM_COLUMNS,
         [("HM", 20.5, "Obývací pokoj"), ("ZKOS", 18, "Podkroví", 4.5), ("BLK", 5, "Balkon")])
workbook("PrehledMistnostiBJ.xls", "Přehled místností jednotky", ROOM_LEGEND, ROOM_COLUMNS,
         [("HM", 20.5, "Pokoj"), ("KSTM", 4, "Sklep"), ("BLK", 5, "Lodžie")])
workbook("PrehledMistnostiDev.xls", "Přehled prostor", ROOM_LEGEND, ROOM_COLUMNS,
         [("KANP", 40, "Kancelář"), ("SKLAP", 120, "Sklad"), ("NEPP", 15, "Chodba")])

FLOOR_COLUMNS = ["Kód", "Plocha / Název podlaží", "Název / Typ podlaží", "Pod 1,3 m / Výška [m]",
                 "Zastavěná plocha [m2]"]
FLOOR_LEGEND = ["PODLAZI nebo kód místnosti", "místnost: plocha; podlaží: název",
                "místnost: název; podlaží: 0 nadzemní, 1 podkroví, 2 podzemní",
                "místnost: plocha pod 1,3 m; podlaží: výška", "jen u podlaží"]
workbook("PrehledPodlazi.xls", "Přehled podlaží", FLOOR_LEGEND, FLOOR_COLUMNS,
         [("PODLAZI", "1.NP", 0, 2.8, 125.5), ("HM", 20, "Obývací pokoj"), ("BLK", 5, "Balkon")])
workbook("PrehledPodlaziDev.xls", "Přehled podlaží", FLOOR_LEGEND, FLOOR_COLUMNS,
         [("PODLAZI", "1.PP", 2, 2.6, 64.2), ("KANP", 40, "Kancelář"), ("SKLAP", 20, "Sklad")])

book = xlwt.Workbook(encoding="utf-8")
sheet = book.add_sheet("Legenda")
for col, text in enumerate(["Kód", "Druh plochy", "Koeficient"]):
    sheet.write(0, col, text, HEAD)
for r, (code, text, coefficient) in enumerate(ROOM_CODES):
    sheet.write(1 + r, 0, code)
    sheet.write(1 + r, 1, text)
    sheet.write(1 + r, 2, coefficient)
sheet.write(2 + len(ROOM_CODES), 0, "Kódy lze psát velkými nebo malými písmeny.")
sheet.col(1).width = 256 * 50
book.save(os.path.join(OUT, "LegendaPodlazi.xls"))

UNIT_COLUMNS = ["Číslo jednotky", "Podlaží", "Objekt", "Druh", "Kategorie", "Plocha", "Terasy a balkony", "Sklep",
                "Předzahrádka", "Garáž k jednotce", "Měsíční nájemné", "Roční nájemné", "Kupní cena",
                "Obvyklá cena bez DPH", "Obvyklá cena s DPH"]
UNIT_LEGEND = ["text", "např. 2.NP, -1", "text", "B byt, N nebyt, G garáž", "text", "m2", "m2", "m2", "m2",
               "číslo jednotky", "Kč", "Kč", "Kč", "Kč", "Kč"]
workbook("Přehled jednotek.xls", "Přehled jednotek", UNIT_LEGEND, UNIT_COLUMNS,
         [("12", "2.NP", "A", "B", "2+kk", 50, 8, 4, "", "", 12000, "", 3500000, 2900000, 3509000),
          ("G1", "-1", "A", "G", "", 18, "", "", "", "12")])

BD_COLUMNS = ["Vchod", "Jednotka", "Popis", "Podlaží", "Dispozice", "Vytápění", "Technický stav", "Orientace",
              "Určení podílu", "Jednotková cena", "Kupní cena", "Rok celkové rekonstrukce", "Rok dílčí rekonstrukce",
              "Rekonstruované části", "Plocha jednotky", "Terasy a balkony", "Sklep", "Předzahrádka",
              "Jedn. cena předzahrádky", "Garáž a stání", "Počet stání", "Cena garáže", "Stáří", "Zbývající životnost",
              "Opotřebení [%]", "Plánované náklady"]
BD_LEGEND = ["text", "text", "text", "1 až 59 NP, 101 až 105 PP", "GARS, 1+KK … 7+1, JINY",
             "DAL UPL UEL UTC UTP LPL LEL LTP OST", "NS VU DU NU CR", "S J V Z SV SZ JV JZ", "ZAK72 NOZ JINY",
             "Kč/m2", "Kč", "rok", "rok", "SOC KUC POD OKN DVE", "m2", "m2", "m2", "m2", "Kč/m2", "NGS UGS GSO VPS",
             "počet", "Kč", "roky", "roky", "prázdné: z věku a životnosti", "Kč"]
workbook("Přehled jednotek BD.xls", "Přehled jednotek bytového domu", BD_LEGEND, BD_COLUMNS,
         [("1", "12", "Byt s lodžií", "3", "3+KK", "UTC", "NU", "JZ", "NOZ", 50000, "", "", 2015, "POD, DVE", 60, 10,
           4, "", "", "", "", "", 30, 45, "", "")])
