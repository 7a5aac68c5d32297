"""The text dictionary: for each key, one text per language index."""

from art.kit.assets import plist_file

LANGUAGE_COUNT = 55
ENGLISH = 13
KEYS = ("Play", "Loading", "Language", "Close")

# By language index. A language that is not listed gets the English text.
TRANSLATIONS = {
    2: ("العب", "جارٍ التحميل", "اللغة", "إغلاق"),
    10: ("Spielen", "Wird geladen", "Sprache", "Schließen"),
    ENGLISH: KEYS,
    15: ("Jugar", "Cargando", "Idioma", "Cerrar"),
    19: ("Jouer", "Chargement", "Langue", "Fermer"),
    21: ("खेलें", "लोड हो रहा है", "भाषा", "बंद करें"),
    25: ("Gioca", "Caricamento", "Lingua", "Chiudi"),
    26: ("あそぶ", "読み込み中", "言語", "とじる"),
    29: ("시작", "불러오는 중", "언어", "닫기"),
    34: ("Spelen", "Laden", "Taal", "Sluiten"),
    38: ("Jogar", "Carregando", "Idioma", "Fechar"),
    41: ("Играть", "Загрузка", "Язык", "Закрыть"),
    54: ("开始", "加载中", "语言", "关闭"),
}


def assets():
    rows = [TRANSLATIONS.get(index, KEYS) for index in range(LANGUAGE_COUNT)]
    yield plist_file("MultiLanguage.plist", dict(zip(KEYS, map(list, zip(*rows)))))
