// What the browser gives every page before its own scripts, in every frame,
// in the page's own script world (embedded in the program by the build).
// It holds nothing of the window's and can ask the window for nothing: it
// gives back what turning off the engine's own downloads by a link's
// attribute took away, and shows the window's script (in a world of its
// own, morvikWebKoppeling.js) the links it cannot see. It changes nothing
// the page's handlers see of a click.
// - A link's download name as a property, as the engine had it; a name with
//   folders set by the page loses its folders (the engine reads the name of
//   a link under the pointer, and dies of a folder in it), also in closed
//   shadow trees a script makes.
// - A link outside the document, or in a closed shadow tree, is shown to the
//   window's script as a copy once its click is over and the page's handlers
//   left it alone, however they passed it on; when that script takes it, the
//   window never lets the engine's own load of it begin.
// - A blob's address a page revokes right after its link's click is kept a
//   while, as the window's load of it comes after the click.
// - A function a page puts off by a timer of up to a second (as far as the
//   engine itself carries a user's click) is shown to the window's script
//   when it is set and while it runs: what a click's handler puts off that
//   way is the user's click still, however late a busy machine runs it.
(function () {
    'use strict';
    var toepas = Reflect.apply, definieer = Object.defineProperty;
    var geef = Element.prototype.getAttribute, zet = Element.prototype.setAttribute,
        zetNS = Element.prototype.setAttributeNS, heeft = Element.prototype.hasAttribute,
        kopieer = Node.prototype.cloneNode, schaduw = Element.prototype.attachShadow;
    var klik = HTMLElement.prototype.click, verstuur = EventTarget.prototype.dispatchEvent,
        luister = EventTarget.prototype.addEventListener, laatLos = EventTarget.prototype.removeEventListener,
        pad = Event.prototype.composedPath,
        geweigerd = Object.getOwnPropertyDescriptor(Event.prototype, 'defaultPrevented').get,
        fase = Object.getOwnPropertyDescriptor(Event.prototype, 'eventPhase').get,
        tijdVan = Object.getOwnPropertyDescriptor(Event.prototype, 'timeStamp').get,
        verbonden = Object.getOwnPropertyDescriptor(Node.prototype, 'isConnected').get,
        wortelVan = Node.prototype.getRootNode;
    var later = window.setTimeout, Adres = URL, intrek = URL.revokeObjectURL, nu = Date.now,
        Muis = MouseEvent, Gebeurtenis = Event, Eigen = CustomEvent, Waarnemer = MutationObserver,
        waarneem = MutationObserver.prototype.observe, knip = Array.prototype.slice, willekeurig = Math.random,
        alsTekst = Number.prototype.toString;
    var dichteWortels = new WeakSet(), heeftIn = WeakSet.prototype.has, voegToe = WeakSet.prototype.add,
        duw = Array.prototype.push, filter = Array.prototype.filter;
    var bewaard = Object.create(null);
    function kaal(naam) {
        return String(naam).replace(/^[\s\S]*[\/\\]/, '');
    }
    function isLink(k) {
        return !!k && k.nodeType === 1 && (k.localName === 'a' || k.localName === 'area');
    }
    function linkVan(knoop) {
        for (var k = knoop; k; k = k.nodeType === 11 ? k.host : k.parentNode)
            if (isLink(k) && toepas(heeft, k, ['href']))
                return k;
        return null;
    }
    // Whether the window's script sees the link's click on the window: not
    // when the link lies outside the document or inside a closed tree.
    function buitenZicht(a) {
        if (!toepas(verbonden, a, []))
            return true;
        for (var w = toepas(wortelVan, a, []); w && w.nodeType === 11; w = toepas(wortelVan, w.host, []))
            if (toepas(heeftIn, dichteWortels, [w]))
                return true;
        return false;
    }
    function onthoudBlob(a) {
        var href = toepas(geef, a, ['href']);
        if (href && toepas(heeft, a, ['download']))
            try {
                var adres = new Adres(href, a.baseURI).href;
                if (adres.slice(0, 5) === 'blob:')
                    bewaard[adres] = nu();
            } catch (x) {
            }
    }
    // Shows the link, as it is now, to the window's script: true when that
    // script takes its download.
    function toon(a) {
        onthoudBlob(a);
        var kopie = toepas(kopieer, a, [false]);
        return !toepas(verstuur, document, [new Muis('morvik-link', {relatedTarget: kopie, cancelable: true})]);
    }
    // The clicks on links in closed trees, seen as they pass the tree's root
    // on their way down (where no handler of the page stops them), until the
    // window's script ends them.
    var gezien = [];
    function vangDicht(e) {
        var knopen = toepas(pad, e, []);
        for (var i = 0; i < knopen.length; ++i)
            if (isLink(knopen[i]) && toepas(heeft, knopen[i], ['href'])) {
                toepas(duw, gezien, [{e: e, a: knopen[i]}]);
                return;
            }
    }
    // The window's script ends a click (its time stamp): the links in closed
    // trees it was for, as the page's handlers left them, unless they
    // cancelled it.
    toepas(luister, document, ['morvik-na', function (n) {
        var tijd = n.detail, nog = [];
        for (var i = 0; i < gezien.length; ++i) {
            var g = gezien[i];
            if (toepas(fase, g.e, []) !== 0)
                toepas(duw, nog, [g]);
            else if ((typeof tijd !== 'number' || toepas(tijdVan, g.e, []) === tijd) && !toepas(geweigerd, g.e, []))
                toon(g.a);
        }
        gezien = nog;
    }, true]);
    // A click a script gives a link the window's script cannot see (outside
    // the document, in a closed tree): the window holds the engine's own
    // load of it meanwhile, and is shown the link once the click is over,
    // when the page's handlers left it alone.
    function doeMetLink(doel, doe) {
        var a = linkVan(doel);
        if (!a || !buitenZicht(a))
            return doe();
        var boven = toepas(wortelVan, a, []), klik = null;
        var vang = function (e) {
            if (!klik)
                klik = e;
        };
        toepas(luister, boven, ['click', vang, true]);
        toepas(luister, boven, ['auxclick', vang, true]);
        toepas(verstuur, document, [new Gebeurtenis('morvik-klik')]);
        try {
            return doe();
        } finally {
            toepas(laatLos, boven, ['click', vang, true]);
            toepas(laatLos, boven, ['auxclick', vang, true]);
            if (klik) {
                gezien = toepas(filter, gezien, [function (g) {
                    return g.e !== klik;
                }]);
                if (!toepas(geweigerd, klik, []))
                    toon(a);
            }
        }
    }
    HTMLElement.prototype.click = function () {
        var zelf = this, args = arguments;
        return doeMetLink(this, function () {
            return toepas(klik, zelf, args);
        });
    };
    EventTarget.prototype.dispatchEvent = function (e) {
        var zelf = this, args = arguments;
        if (!e || (e.type !== 'click' && e.type !== 'auxclick') || !this || !this.nodeType)
            return toepas(verstuur, this, args);
        return doeMetLink(this, function () {
            return toepas(verstuur, zelf, args);
        });
    };
    // Closed trees: the window's script never sees into them.
    function schoon(a) {
        var naam = toepas(geef, a, ['download']);
        if (naam !== null && /[\/\\]/.test(naam))
            toepas(zet, a, ['download', kaal(naam)]);
    }
    var waarnemer = new Waarnemer(function (lijst) {
        for (var i = 0; i < lijst.length; ++i) {
            var r = lijst[i];
            if (r.type === 'attributes' && isLink(r.target))
                schoon(r.target);
            for (var j = 0; r.addedNodes && j < r.addedNodes.length; ++j) {
                var k = r.addedNodes[j];
                if (k.nodeType !== 1)
                    continue;
                if (isLink(k))
                    schoon(k);
                var binnen = k.querySelectorAll('a[download],area[download]');
                for (var n = 0; n < binnen.length; ++n)
                    schoon(binnen[n]);
            }
        }
    });
    Element.prototype.attachShadow = function (opties) {
        var wortel = toepas(schaduw, this, arguments);
        if (wortel.mode === 'closed') {
            toepas(voegToe, dichteWortels, [wortel]);
            toepas(waarneem, waarnemer, [wortel, {childList: true, subtree: true, attributes: true,
                                                  attributeFilter: ['download']}]);
            toepas(luister, wortel, ['click', vangDicht, true]);
            toepas(luister, wortel, ['auxclick', vangDicht, true]);
        }
        return wortel;
    };
    // The name as the page sets it, by property or attribute.
    function zetNaam(element, naam, waarde) {
        return isLink(element) && String(naam).toLowerCase() === 'download' ? kaal(waarde) : waarde;
    }
    Element.prototype.setAttribute = function (naam, waarde) {
        if (arguments.length < 2)
            return toepas(zet, this, arguments);
        return toepas(zet, this, [naam, zetNaam(this, naam, waarde)]);
    };
    Element.prototype.setAttributeNS = function (ruimte, naam, waarde) {
        if (arguments.length < 3 || (ruimte !== null && ruimte !== undefined && ruimte !== ''))
            return toepas(zetNS, this, arguments);
        return toepas(zetNS, this, [ruimte, naam, zetNaam(this, naam, waarde)]);
    };
    [HTMLAnchorElement, HTMLAreaElement].forEach(function (Soort) {
        definieer(Soort.prototype, 'download', {
            get: function () {
                var naam = toepas(geef, this, ['download']);
                return naam === null ? '' : naam;
            },
            set: function (naam) {
                toepas(zet, this, ['download', kaal(naam)]);
            },
            enumerable: true,
            configurable: true
        });
    });
    // A blob link's click, seen as it passes (the window's script takes it
    // after the page's handlers, and loads it later still).
    toepas(luister, window, ['click', function (e) {
        var a = linkVan(toepas(pad, e, [])[0]);
        if (a)
            onthoudBlob(a);
    }, true]);
    // Timers: the window's script takes up those set while the user asks
    // (it cancels the event), and is told when one of them runs and ends.
    var kenmerk = toepas(alsTekst, toepas(willekeurig, Math, []), [36]).slice(2) + '.', uitstellen = 0;
    function meldUitstel(soort, nummer) {
        return toepas(verstuur, document, [new Eigen(soort, {detail: nummer, cancelable: true})]);
    }
    window.setTimeout = function (doe, wacht) {
        var ms = +wacht;
        if (typeof doe !== 'function' || ms > 1000)
            return toepas(later, this, arguments);
        var nummer = kenmerk + ++uitstellen;
        if (meldUitstel('morvik-uitstel', nummer))
            return toepas(later, this, arguments);
        var rest = toepas(knip, arguments, [2]);
        return toepas(later, this, [function () {
            meldUitstel('morvik-uitstel-begin', nummer);
            try {
                return toepas(doe, window, rest);
            } finally {
                meldUitstel('morvik-uitstel-eind', nummer);
            }
        }, ms]);
    };
    URL.revokeObjectURL = function (adres) {
        var sinds = bewaard[String(adres)];
        if (sinds === undefined || nu() - sinds > 60000)
            return toepas(intrek, this, arguments);
        delete bewaard[String(adres)];
        var ander = arguments;
        later(function () {
            toepas(intrek, Adres, ander);
        }, 60000);
    };
})();
