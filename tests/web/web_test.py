#!/usr/bin/env python3
"""The browser's Tobble as a player meets it, in one headless Chromium session: the page loads with
no console error, the first frame shows the greeting, a touch on OK reaches the tutorial's first
stage and a reload keeps it, a lost WebGL context is made again, a second tab is refused, a hidden
page draws nothing, a purchase in the shop by touches changes coins and stock and survives a
reload, the need meters fall while the page is closed, Match Color is played to its end with a
fixed seed and its best score kept, the host's openURL opens a tab; then the greeting at three
sizes in English and Russian, for people to look at.

usage: web_test.py SITE SHOTS   (SITE: what scripts/build-web made; SHOTS: where pictures go)"""
import functools
import json
import pathlib
import plistlib
import re
import sys
import threading
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "platform" / "web"))
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from chromium import Chromium  # noqa: E402
import serve  # noqa: E402

SEED = 2026
SETTINGS = "/save/settings.plist"
HIGH_SCORES = "/save/HighScores.plist"
ICON = ""  # the site's icon, a page of the game's origin that does not run the game


class Checks:
    def __init__(self):
        self.failures = []

    def check(self, condition: bool, what: str):
        print(("ok    " if condition else "FAIL  ") + what, flush=True)
        if not condition:
            self.failures.append(what)
        return condition


def serve_site(site: str) -> tuple[serve.Server, int]:
    server = serve.Server(("127.0.0.1", 0), functools.partial(serve.Handler, directory=site))
    server.verbose = False
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, server.server_address[1]


STARTED = "window.tobble && document.getElementById('loading').classList.contains('hidden')"


def start(page, url: str) -> bool:
    page.navigate(url)
    if not page.wait_for(STARTED, 90000):
        return False
    page.frames(10)
    return True


def saved(page, path: str = SETTINGS) -> dict:
    text = page.evaluate(f"(() => {{ try {{ return tobble.FS.readFile('{path}', {{encoding: 'utf8'}}); }}"
                         " catch (error) { return null; } })()")
    return plistlib.loads(text.encode()) if text else {}


def saved_to_indexeddb(page):
    """Waits until the page has copied its saved folder to IndexedDB."""
    page.evaluate("new Promise(resolve => { document.addEventListener('tobble-saved', resolve, {once: true});"
                  " tobble.tobblePage.savedFileChanged(); })")


def frame(page):
    """The frame the game draws now, read back from the canvas: (width, height, RGBA rows top down)."""
    values = page.evaluate("""(() => {
        const at = tobble._tobble_capture_frame();
        if (!at) return null;
        const size = new Int32Array(tobble.HEAPU8.buffer, at, 2);
        const pixels = tobble.HEAPU8.subarray(at + 8, at + 8 + size[0] * size[1] * 4);
        let text = '';
        for (let i = 0; i < pixels.length; i += 8192) text += String.fromCharCode.apply(null, pixels.subarray(i, i + 8192));
        return [size[0], size[1], btoa(text)];
    })()""")
    if not values:
        return None
    import base64
    return values[0], values[1], base64.b64decode(values[2])


def pixel(image, x: float, y: float):
    """The colour at a share of the frame's width and height from its top-left corner."""
    width, height, data = image
    at = (int(y * (height - 1)) * width + int(x * (width - 1))) * 4
    return tuple(data[at:at + 3])


def greenish(colour) -> bool:
    r, g, b = colour
    return g > r + 40 and g > b + 40


def alike(first, second) -> float:
    """The share of sampled pixels whose channels are within 24 of each other."""
    if not first or not second or first[:2] != second[:2]:
        return 0
    a, b = first[2], second[2]
    samples = range(0, len(a), 4 * 97)
    return sum(all(abs(a[i + c] - b[i + c]) <= 24 for c in range(3)) for i in samples) / len(samples)


def set_hidden(page, hidden: bool):
    """The page as the browser shows it when its tab goes to the back, or comes to the front."""
    state = "hidden" if hidden else "visible"
    page.evaluate(f"""Object.defineProperty(document, 'hidden', {{value: {str(hidden).lower()}, configurable: true}});
        Object.defineProperty(document, 'visibilityState', {{value: '{state}', configurable: true}});
        document.dispatchEvent(new Event('visibilitychange'))""")


def page_picture(page) -> str:
    return page.send("Page.captureScreenshot", {"format": "png"})["data"]


def tap_design(page, x: float, y: float):
    """A tap at design points from the bottom-left corner, on a 540 x 960 page."""
    page.touch(x, 960 - y)
    page.frames(8)


def game_seconds(page, seconds: float):
    """Lets the game run for about this much of its time (30 frames a second, one a browser frame
    pair)."""
    page.frames(int(seconds * 60))


PAST_THE_TUTORIAL = {
    "tutorialCompleted": True, "tutorialStage": 8, "SETTING_KEY_LEVEL": 1, "SETTING_KEY_LAST_LEVEL": 1,
    "SETTING_KEY_EXP": 5, "FUN_INDICATOR_DOUBLE": 80.0, "SATIETY_INDICATOR_DOUBLE": 60.0,
    "HEALTH_INDICATOR_DOUBLE": 80.0, "ENERGY_INDICATOR_DOUBLE": 80.0, "logicCoinsCoinAmount": 500,
}


def start_with_saved_game(page, url: str, entries: dict) -> bool:
    """Starts the game on a saved game of these entries past the tutorial, as a test fixture: the
    page, away from the game (on its icon), leaves the settings file where a page that went away
    leaves the files it could not copy to IndexedDB, and the game's start takes it from there."""
    now = int(time.time())
    entries = {**PAST_THE_TUTORIAL, "SETTINGS_KEY_LAST_TIME_DAILY_REWARD_GIVEN": now,
               "UPDATER_SERVICE_LAST_UPDATE_TIME": now, **entries}
    away_from_the_game(page, url)
    files = json.dumps({SETTINGS: plistlib.dumps(entries).decode()})
    page.evaluate(f"localStorage.setItem('tobble-saved-files', {files!r})")
    return start(page, url)


# Match Color's board on a 540 x 960 page: 6 columns and 7 rows of 90-pixel cells, the top row's
# centre 255 pixels from the top.
BOARD_COLUMNS, BOARD_ROWS, CELL, TOP_ROW = 6, 7, 90, 255


def match_color_group(image):
    """A cell of a group of three or more touching blobs of one colour on the board, as the player
    sees it (the colour of each blob's forehead), or None."""
    width, height, data = image
    colours = {}
    for row in range(BOARD_ROWS):
        for column in range(BOARD_COLUMNS):
            x, y = 45 + CELL * column, TOP_ROW + CELL * row - 25
            at = (y * width + x) * 4
            colours[(row, column)] = tuple(data[at:at + 3])

    def same(a, b):
        return all(abs(a[c] - b[c]) < 30 for c in range(3))

    seen = set()
    for cell in colours:
        if cell in seen:
            continue
        group, todo = [], [cell]
        seen.add(cell)
        while todo:
            row, column = todo.pop()
            group.append((row, column))
            for near in ((row + 1, column), (row - 1, column), (row, column + 1), (row, column - 1)):
                if near in colours and near not in seen and same(colours[near], colours[cell]):
                    seen.add(near)
                    todo.append(near)
        if len(group) >= 3:
            return group[0]
    return None


def away_from_the_game(page, url: str):
    """Goes to the site's icon, a page of the game's origin where the game does not run, and waits
    there until a closed tab's page has let the saved game's lock go (which the browser does soon
    after the tab closes, not at once)."""
    icon = url.split("?")[0] + ICON
    page.navigate(icon)
    page.wait_for(f"location.href == {icon!r} && document.readyState == 'complete'")
    page.evaluate("""(async () => {
        for (let i = 0; i < 400; ++i) {
            if (!(await navigator.locks.query()).held.length) return true;
            await new Promise(resolve => setTimeout(resolve, 25));
        }
        return false;
    })()""")


# Width and height in CSS pixels, pixels per CSS pixel, whether a phone; the canvas's pixels.
SCREENS = (((540, 960, 1, True), (540, 960)), ((360, 800, 3, True), (1080, 2400)),
           ((1280, 800, 1, False), (450, 800)))


def screenshots(browser, url: str, shots: pathlib.Path, checks: Checks):
    """The greeting of a first start (a storage of its own: another origin) on a phone, a tall
    high-density phone and a landscape desktop window, in English and in Russian as the browser's
    language says."""
    agent = browser.send("Browser.getVersion")["userAgent"]
    # The loading screen, on a slow line: the bar fills as the bytes come.
    page = browser.new_page(540, 960)
    away_from_the_game(page, url)
    page.send("Network.enable")
    page.send("Network.emulateNetworkConditions", {"offline": False, "latency": 20, "downloadThroughput": 4e6,
                                                   "uploadThroughput": 4e6})
    page.navigate(url)
    page.wait_for("parseFloat(document.getElementById('progress').style.width) > 10")
    page.screenshot(str(shots / "web-540x960-loading.png"))
    share, text = page.evaluate("[parseFloat(document.getElementById('progress').style.width),"
                                " document.getElementById('progress-text').textContent]")
    checks.check(10 < share < 100 and text == f"Loading… {int(share)}%",
                 f"the loading screen shows the share loaded: {text} at {share}%")
    page.close()
    for language in ("en-US", "ru-RU"):
        for (width, height, scale, mobile), canvas in SCREENS:
            page = browser.new_page(width, height, scale, mobile)
            page.send("Emulation.setUserAgentOverride", {"userAgent": agent, "acceptLanguage": language})
            away_from_the_game(page, url)
            name = f"web-{width * scale}x{height * scale}-{language[:2]}"
            started = start(page, url)
            image = frame(page) if started else None
            checks.check(started and image is not None and image[:2] == canvas and greenish(pixel(image, 0.38, 0.5))
                         and page.evaluate("document.documentElement.lang") == language[:2],
                         f"{name}: the greeting on a canvas of {canvas[0]} x {canvas[1]} pixels, in {language}")
            page.screenshot(str(shots / f"{name}.png"))
            problems = page.console_problems()
            checks.check(not problems, f"{name}: no console error: " + "; ".join(problems))
            page.close()


def main() -> int:
    global ICON
    site, shots = sys.argv[1], pathlib.Path(sys.argv[2])
    ICON = re.search(r'rel="icon" href="([^"]+)"', (pathlib.Path(site) / "index.html").read_text()).group(1)
    shots.mkdir(parents=True, exist_ok=True)
    server, port = serve_site(site)
    game_url = f"http://127.0.0.1:{port}/?seed={SEED}"
    checks = Checks()
    browser = Chromium()
    try:
        page = browser.new_page(540, 960)
        # --- first start: the greeting
        checks.check(start(page, game_url), "the page loads and the game starts")
        problems = page.console_problems()
        checks.check(not problems, "no console error while loading: " + "; ".join(problems))
        greeting = frame(page)
        checks.check(greeting is not None and greeting[:2] == (540, 960), "the canvas has 540 x 960 pixels")
        if greeting:
            checks.check(greenish(pixel(greeting, 0.38, 0.5)), "the greeting's OK button is drawn mid-screen")
            r, g, b = pixel(greeting, 0.1, 0.3)
            checks.check(b > g and r > g, "the greeting's purple text box stands above it")
        page.screenshot(str(shots / "web-540x960-greeting.png"))

        # --- OK: stage 1, kept over a reload
        page.touch(270, 480)
        checks.check(page.wait_for("tobble.FS.readFile('/save/settings.plist', {encoding: 'utf8'})"
                                   ".includes('<key>tutorialStage</key>')", 5000) and
                     saved(page).get("tutorialStage") == 1, "a touch on OK reaches the tutorial's stage 1")
        saved_to_indexeddb(page)
        page.reload()
        checks.check(page.wait_for(STARTED, 90000), "the game starts again after a reload")
        page.frames(20)
        checks.check(saved(page).get("tutorialStage") == 1, "the reload keeps stage 1")
        page.screenshot(str(shots / "web-540x960-stage-1.png"))

        # --- a lost WebGL context is made again, and the game goes on
        before = frame(page)
        page.evaluate("""new Promise(resolve => {
            const lose = document.getElementById('canvas').getContext('webgl').getExtension('WEBGL_lose_context');
            lose.loseContext();
            setTimeout(() => { lose.restoreContext(); setTimeout(resolve, 300); }, 300);
        })""")
        page.frames(30)
        after = frame(page)
        checks.check(alike(before, after) > 0.9, f"the room looks the same after the context came back "
                                                 f"({alike(before, after):.2f} alike)")
        page.screenshot(str(shots / "web-540x960-after-context-lost.png"))
        problems = page.console_problems()
        checks.check(not problems, "no console error around the lost context: " + "; ".join(problems))

        # --- a second tab of the same game is refused
        second = browser.new_page(540, 960)
        second.navigate(game_url)
        checks.check(second.wait_for("!document.getElementById('message').classList.contains('hidden')", 20000) and
                     "another tab" in second.evaluate("document.getElementById('message-text').textContent") and
                     second.evaluate("typeof window.tobble") == "undefined",
                     "a second tab says the game is open in another and does not start it")
        second.screenshot(str(shots / "web-540x960-second-tab.png"))
        second.close()

        # --- the shop: an apple bought by touches, kept over a reload
        checks.check(start_with_saved_game(page, game_url, {"LAST_LOCATION": 4}) and
                     saved(page).get("logicCoinsCoinAmount") == 500, "the game starts in the kitchen past the tutorial")
        game_seconds(page, 1)
        coins = saved(page).get("logicCoinsCoinAmount")
        page.screenshot(str(shots / "web-540x960-kitchen.png"))
        # A hidden page is the background: no frames; shown again, the pet moves on.
        set_hidden(page, True)
        hidden = [page_picture(page) for _ in range(2) if game_seconds(page, 1) is None]
        set_hidden(page, False)
        shown = [page_picture(page) for _ in range(2) if game_seconds(page, 1) is None]
        checks.check(hidden[0] == hidden[1] and shown[0] != shown[1],
                     "a hidden page draws no frames, and the game goes on when it is shown again")
        for x, y in ((490, 52), (180, 587), (450, 536)):
            tap_design(page, x, y)
            game_seconds(page, 1)
        page.screenshot(str(shots / "web-540x960-shop-fruits.png"))
        tap_design(page, 486, 732)
        game_seconds(page, 0.5)
        bought = saved(page)
        checks.check(bought.get("CONSUMABLE_FOOD_FRUITS_Apple") == 1,
                     f"buying the apple adds one to the stock (stock {bought.get('CONSUMABLE_FOOD_FRUITS_Apple')})")
        page.screenshot(str(shots / "web-540x960-shop-bought.png"))
        # Escape is the phone's back key: the fruit list gives way to the shop's food screen.
        fruits = frame(page)
        page.key("Escape", 27)
        game_seconds(page, 1.5)
        page.screenshot(str(shots / "web-540x960-shop-back.png"))
        checks.check(alike(fruits, frame(page)) < 0.7, "Escape goes back a screen in the shop")
        # Straight away: the page goes with its last saves still on their way to IndexedDB.
        page.reload()
        checks.check(page.wait_for(STARTED, 90000), "the game starts after the purchase")
        kept = saved(page)
        checks.check(kept.get("CONSUMABLE_FOOD_FRUITS_Apple") == 1 and
                     kept.get("logicCoinsCoinAmount") == coins - 6,
                     f"the reload keeps the apple and the {coins} - 6 coins (stock {kept.get('CONSUMABLE_FOOD_FRUITS_Apple')}, "
                     f"coins {kept.get('logicCoinsCoinAmount')})")
        problems = page.console_problems()
        checks.check(not problems, "no console error in the shop: " + "; ".join(problems))

        # --- Match Color, from the living room's television to the end of its clock
        # Last seen two hours ago: the pet's needs grew while the page was closed.
        two_hours_ago = int(time.time()) - 7200
        checks.check(start_with_saved_game(page, game_url, {"LAST_LOCATION": 1, "SETTINGS_KEY_MUSIC_ON": False,
                                                            "UPDATER_SERVICE_LAST_UPDATE_TIME": two_hours_ago}),
                     "the game starts in the living room")
        aged = saved(page)
        checks.check(aged.get("FUN_INDICATOR_DOUBLE", 80) < 80 and aged.get("SATIETY_INDICATOR_DOUBLE", 60) < 60 and
                     aged.get("UPDATER_SERVICE_LAST_UPDATE_TIME", 0) > two_hours_ago,
                     f"the need meters fell while the page was closed (fun {aged.get('FUN_INDICATOR_DOUBLE')}, "
                     f"satiety {aged.get('SATIETY_INDICATOR_DOUBLE')})")
        game_seconds(page, 1)
        # The television, Match Color in the games' menu, then Play.
        for x, y in ((105, 335), (450, 605), (270, 264)):
            tap_design(page, x, y)
            game_seconds(page, 1.5)
        page.screenshot(str(shots / "web-540x960-match-color.png"))
        audio = page.evaluate("[tobble.tobbleAudio.context && tobble.tobbleAudio.context.state,"
                              " tobble.tobbleAudio.volumes.effects, tobble.tobbleAudio.volumes.music]")
        checks.check(audio == ["running", 0.75, 0], f"after the first touches the sound plays, effects at 0.75 "
                                                    f"and the music switched off in the settings silent: {audio}")
        # A few groups (each gives the clock some seconds back), then the clock runs out.
        popped = 0
        for _ in range(8):
            cell = match_color_group(frame(page))
            if cell:
                page.touch(45 + CELL * cell[1], TOP_ROW + CELL * cell[0])
                popped += 1
            game_seconds(page, 0.6)
        # The page's frames come slower than the game's when the machine is busy: time enough.
        for _ in range(150):
            game_seconds(page, 1)
            best = saved(page, HIGH_SCORES).get("Match Color", "-1")
            if best != "-1":
                break
        game_seconds(page, 1)
        page.screenshot(str(shots / "web-540x960-match-color-over.png"))
        checks.check(popped > 0 and int(best) > 0, f"Match Color is played to its end: {popped} groups popped, "
                                                   f"best score {best}")
        page.reload()
        checks.check(page.wait_for(STARTED, 90000) and saved(page, HIGH_SCORES).get("Match Color") == best,
                     "the reload keeps Match Color's best score")
        problems = page.console_problems()
        checks.check(not problems, "no console error in the mini-game: " + "; ".join(problems))

        # The television; the menu's "Download" opens the sister game's store page in a new tab.
        page.evaluate("window.open = (url, target) => { window.openedUrl = url + ' ' + target; return null; }")
        game_seconds(page, 1)
        tap_design(page, 105, 335)
        game_seconds(page, 1.5)
        # The mouse is a finger too.
        page.click(450, 960 - 210)
        game_seconds(page, 0.5)
        opened = page.evaluate("window.openedUrl || ''")
        checks.check("/store/apps/details?id=" in opened and opened.endswith(" _blank"),
                     f"the host's openURL opens a new tab: {opened}")

        page.close()
        screenshots(browser, f"http://localhost:{port}/?seed={SEED}", shots, checks)
    finally:
        browser.close()
        server.shutdown()
    print(f"{len(checks.failures)} of the checks failed" if checks.failures else "every check passed")
    return 1 if checks.failures else 0


if __name__ == "__main__":
    sys.exit(main())
