<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Characters</name>
    <message>
        <source>a line break</source>
        <translation>uma quebra de linha</translation>
    </message>
    <message>
        <source>a carriage return</source>
        <translation>um retorno de carro</translation>
    </message>
    <message>
        <source>a tab</source>
        <translation>uma tabulação</translation>
    </message>
    <message>
        <source>a null character</source>
        <translation>um caractere nulo</translation>
    </message>
    <message>
        <source>a line separator</source>
        <translation>um separador de linha</translation>
    </message>
    <message>
        <source>a paragraph separator</source>
        <translation>um separador de parágrafo</translation>
    </message>
    <message>
        <source>an invisible control character</source>
        <translation>um caractere de controle invisível</translation>
    </message>
    <message>
        <source>half of a character</source>
        <translation>metade de um caractere</translation>
    </message>
    <message>
        <source>the character %1</source>
        <translation>o caractere %1</translation>
    </message>
    <message>
        <source>a soft hyphen</source>
        <translation>um hífen opcional</translation>
    </message>
    <message>
        <source>a zero width space</source>
        <translation>um espaço de largura zero</translation>
    </message>
    <message>
        <source>a zero width non-joiner</source>
        <translation>um não conector de largura zero</translation>
    </message>
    <message>
        <source>a zero width joiner</source>
        <translation>um conector de largura zero</translation>
    </message>
    <message>
        <source>a left-to-right mark</source>
        <translation>uma marca da esquerda para a direita</translation>
    </message>
    <message>
        <source>a right-to-left mark</source>
        <translation>uma marca da direita para a esquerda</translation>
    </message>
    <message>
        <source>a left-to-right embedding</source>
        <translation>uma incorporação da esquerda para a direita</translation>
    </message>
    <message>
        <source>a right-to-left embedding</source>
        <translation>uma incorporação da direita para a esquerda</translation>
    </message>
    <message>
        <source>a pop directional formatting</source>
        <translation>um fim de formatação direcional</translation>
    </message>
    <message>
        <source>a left-to-right override</source>
        <translation>uma anulação da esquerda para a direita</translation>
    </message>
    <message>
        <source>a right-to-left override</source>
        <translation>uma anulação da direita para a esquerda</translation>
    </message>
    <message>
        <source>a word joiner</source>
        <translation>um conector de palavras</translation>
    </message>
    <message>
        <source>a byte order mark</source>
        <translation>uma marca de ordem de bytes</translation>
    </message>
    <message>
        <source>an invisible format character</source>
        <translation>um caractere de formatação invisível</translation>
    </message>
    <message numerus="yes">
        <source>%n character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out (&quot;a tab and a line break&quot;).</extracomment>
        <translation type="vanished">
            <numerusform>%n caractere que o jogo não consegue mostrar ficou de fora: %1.</numerusform>
            <numerusform>%n caracteres que o jogo não consegue mostrar ficaram de fora: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln soft hyphen(s)</source>
        <translation>
            <numerusform>%Ln hífen opcional</numerusform>
            <numerusform>%Ln hífens opcionais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width space(s)</source>
        <translation>
            <numerusform>%Ln espaço de largura zero</numerusform>
            <numerusform>%Ln espaços de largura zero</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width non-joiner(s)</source>
        <translation>
            <numerusform>%Ln não conector de largura zero</numerusform>
            <numerusform>%Ln não conectores de largura zero</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln zero width joiner(s)</source>
        <translation>
            <numerusform>%Ln conector de largura zero</numerusform>
            <numerusform>%Ln conectores de largura zero</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right mark(s)</source>
        <translation>
            <numerusform>%Ln marca da esquerda para a direita</numerusform>
            <numerusform>%Ln marcas da esquerda para a direita</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left mark(s)</source>
        <translation>
            <numerusform>%Ln marca da direita para a esquerda</numerusform>
            <numerusform>%Ln marcas da direita para a esquerda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right embedding(s)</source>
        <translation>
            <numerusform>%Ln incorporação da esquerda para a direita</numerusform>
            <numerusform>%Ln incorporações da esquerda para a direita</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left embedding(s)</source>
        <translation>
            <numerusform>%Ln incorporação da direita para a esquerda</numerusform>
            <numerusform>%Ln incorporações da direita para a esquerda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln pop directional formatting(s)</source>
        <translation>
            <numerusform>%Ln fim de formatação direcional</numerusform>
            <numerusform>%Ln fins de formatação direcional</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln left-to-right override(s)</source>
        <translation>
            <numerusform>%Ln anulação da esquerda para a direita</numerusform>
            <numerusform>%Ln anulações da esquerda para a direita</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right-to-left override(s)</source>
        <translation>
            <numerusform>%Ln anulação da direita para a esquerda</numerusform>
            <numerusform>%Ln anulações da direita para a esquerda</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln word joiner(s)</source>
        <translation>
            <numerusform>%Ln conector de palavras</numerusform>
            <numerusform>%Ln conectores de palavras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte order mark(s)</source>
        <translation>
            <numerusform>%Ln marca de ordem de bytes</numerusform>
            <numerusform>%Ln marcas de ordem de bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line break(s)</source>
        <translation>
            <numerusform>%Ln quebra de linha</numerusform>
            <numerusform>%Ln quebras de linha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln carriage return(s)</source>
        <translation>
            <numerusform>%Ln retorno de carro</numerusform>
            <numerusform>%Ln retornos de carro</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln tab(s)</source>
        <translation>
            <numerusform>%Ln tabulação</numerusform>
            <numerusform>%Ln tabulações</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln null character(s)</source>
        <translation>
            <numerusform>%Ln caractere nulo</numerusform>
            <numerusform>%Ln caracteres nulos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln line separator(s)</source>
        <translation>
            <numerusform>%Ln separador de linha</numerusform>
            <numerusform>%Ln separadores de linha</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln paragraph separator(s)</source>
        <translation>
            <numerusform>%Ln separador de parágrafo</numerusform>
            <numerusform>%Ln separadores de parágrafo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible control character(s)</source>
        <translation>
            <numerusform>%Ln caractere de controle invisível</numerusform>
            <numerusform>%Ln caracteres de controle invisíveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln invisible format character(s)</source>
        <translation>
            <numerusform>%Ln caractere de formatação invisível</numerusform>
            <numerusform>%Ln caracteres de formatação invisíveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln half/halves of characters</source>
        <translation>
            <numerusform>%Ln metade de caractere</numerusform>
            <numerusform>%Ln metades de caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln character(s) the game cannot show were left out: %1.</source>
        <extracomment>%1 lists the kinds of characters left out, each with its count (&quot;2 tabs and a line break&quot;).</extracomment>
        <translation>
            <numerusform>%Ln caractere que o jogo não consegue mostrar ficou de fora: %1.</numerusform>
            <numerusform>%Ln caracteres que o jogo não consegue mostrar ficaram de fora: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CodeDisplay</name>
    <message>
        <source>Please make sure that your name is all coloured and you have typed something!</source>
        <translation>Digite um nick e deixe todos os caracteres coloridos!</translation>
    </message>
    <message>
        <source>Coloured Name Code</source>
        <translation>Código do nick colorido</translation>
    </message>
    <message>
        <source>Your name in Config form is %1. Would you like this copied to the Clipboard for you?</source>
        <translation>Seu nick no formato da config é %1. Quer copiá-lo para a área de transferência?</translation>
    </message>
    <message>
        <source>The name %1 was copied successfully to the clipboard.</source>
        <translation>O nick %1 foi copiado para a área de transferência.</translation>
    </message>
</context>
<context>
    <name>ColourNames</name>
    <message>
        <source>red</source>
        <translation>vermelho</translation>
    </message>
    <message>
        <source>green</source>
        <translation>verde</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>amarelo</translation>
    </message>
    <message>
        <source>dark blue</source>
        <translation>azul-escuro</translation>
    </message>
    <message>
        <source>light blue</source>
        <translation>azul-claro</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>roxo</translation>
    </message>
    <message>
        <source>white</source>
        <translation>branco</translation>
    </message>
    <message>
        <source>black</source>
        <translation>preto</translation>
    </message>
    <message>
        <source>%1 swatch, %2</source>
        <translation>Amostra %1, %2</translation>
    </message>
    <message>
        <source>%1, %2. Ctrl+%3 colours the character being edited, Ctrl+Shift+%3 every typed character; or drag it onto a character.</source>
        <translation type="vanished">%1, %2. Ctrl+%3 colore o caractere em edição, Ctrl+Shift+%3 todos os digitados; ou arraste-a até um caractere.</translation>
    </message>
    <message>
        <source>Character %1</source>
        <translation>Caractere %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espaço</translation>
    </message>
    <message>
        <source>uncoloured</source>
        <translation>sem cor</translation>
    </message>
    <message>
        <source>%1, %2. %3 colours the character being edited, %4 every typed character; or drag it onto a character.</source>
        <extracomment>%3 and %4 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.</extracomment>
        <translation>%1, %2. %3 colore o caractere em edição, %4 todos os digitados; ou arraste-a até um caractere.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a colour, then the characters drawn in it</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 colours the character being edited, %2 every typed character; or drag it onto a character.</source>
        <extracomment>%1 and %2 are keys such as Ctrl+1 and Ctrl+Shift+1, named as the desktop names them.</extracomment>
        <translation>%1 colore o caractere em edição, %2 todos os digitados; ou arraste-a até um caractere.</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>laranja</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>An easy to use program for making coloured names in Quake 3 Arena</source>
        <translation type="vanished">Um programa fácil de usar para criar nicks coloridos no Quake 3 Arena</translation>
    </message>
    <message>
        <source>Usage: %1 [OPTION]
</source>
        <translation>Uso: %1 [OPÇÃO]
</translation>
    </message>
    <message>
        <source>.
Without an option it opens the Quake 3 Glintwork window.

  -h, --help     display this help and exit
      --version  output version information and exit

Report bugs to: %1
Quake 3 Glintwork home page: &lt;%2&gt;
</source>
        <translation type="vanished">.
Sem opções, abre a janela do Quake 3 Glintwork.

  -h, --help     mostra esta ajuda e sai
      --version  mostra a versão e sai

Relate erros para: %1
Página do Quake 3 Glintwork: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 The Hueweave project
License MIT: &lt;https://opensource.org/licenses/MIT&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
</source>
        <translation>Copyright (C) 2026 The Hueweave project
Licença MIT: &lt;https://opensource.org/licenses/MIT&gt;.
Este é um software livre: você pode alterá-lo e redistribuí-lo.
NÃO HÁ GARANTIA, na máxima extensão permitida por lei.
</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.
</source>
        <translation>Tente &quot;%1 --help&quot; para mais informações.
</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1%2&apos;</source>
        <translation type="vanished">opção não reconhecida &quot;%1%2&quot;</translation>
    </message>
    <message>
        <source>extra operand &apos;%1&apos;</source>
        <translation>operando a mais &quot;%1&quot;</translation>
    </message>
    <message>
        <source>An easy to use program for making coloured names in Quake 3 Arena and OpenArena.
Without an option it opens the Quake 3 Glintwork window.

  -h, --help     display this help and exit
      --version  output version information and exit

Report bugs to: %1
Quake 3 Glintwork home page: &lt;%2&gt;
</source>
        <translation>Um programa fácil de usar para criar nicks coloridos no Quake 3 Arena e no OpenArena.
Sem opções, abre a janela do Quake 3 Glintwork.

  -h, --help     mostra esta ajuda e sai
      --version  mostra a versão e sai

Relate erros para: %1
Página do Quake 3 Glintwork: &lt;%2&gt;
</translation>
    </message>
    <message>
        <source>unrecognized option &apos;%1&apos;</source>
        <translation>opção não reconhecida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>erro de escrita</translation>
    </message>
</context>
<context>
    <name>ConfigReader</name>
    <message>
        <source>Load Name from Game</source>
        <translation>Carregar nick do jogo</translation>
    </message>
    <message>
        <source>Only the first character fits in the name;</source>
        <translation type="vanished">Só o primeiro caractere cabe no nick;</translation>
    </message>
    <message>
        <source>Only the first %1 characters fit in the name;</source>
        <translation type="vanished">Só os primeiros %1 caracteres cabem no nick;</translation>
    </message>
    <message>
        <source>1 more was left out.</source>
        <translation type="vanished">1 outro ficou de fora.</translation>
    </message>
    <message>
        <source>%1 more were left out.</source>
        <translation type="vanished">%1 outros ficaram de fora.</translation>
    </message>
    <message>
        <source>There is no game config at %1. Start the game once, or choose its folder with Browse.</source>
        <translation>Não há config do jogo em %1. Abra o jogo uma vez ou escolha a pasta dele com &quot;Procurar&quot;.</translation>
    </message>
    <message>
        <source>The game config %1 could not be read.</source>
        <translation>Não foi possível ler a config do jogo %1.</translation>
    </message>
    <message>
        <source>The game config %1 does not set a name.</source>
        <translation>A config do jogo %1 não define nenhum nick.</translation>
    </message>
    <message>
        <source>The name that the game config %1 sets has no characters to show.</source>
        <translation>O nick definido pela config do jogo %1 não tem caracteres para mostrar.</translation>
    </message>
    <message numerus="yes">
        <source>Only the first %n character(s) fit in the name; %1</source>
        <extracomment>%1 is the sentence&apos;s second half, which says how many more characters were left out.</extracomment>
        <translation>
            <numerusform>Só o primeiro caractere cabe no nick; %1</numerusform>
            <numerusform>Só os primeiros %n caracteres cabem no nick; %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation type="vanished">
            <numerusform>%n outro ficou de fora.</numerusform>
            <numerusform>%n outros ficaram de fora.</numerusform>
        </translation>
    </message>
    <message>
        <source>more than 10,000 characters were left out.</source>
        <translation>mais de 10.000 caracteres ficaram de fora.</translation>
    </message>
    <message>
        <source>%1, line %2 removes the name, so the game starts as UnnamedPlayer.</source>
        <translation>%1, linha %2 apaga o nick, então o jogo inicia como UnnamedPlayer.</translation>
    </message>
    <message>
        <source>Loaded from %1, line %2.</source>
        <translation>Carregado de %1, linha %2.</translation>
    </message>
    <message>
        <source>The game&apos;s configs never end: %1, line %2 runs them again and again, so the game does not get to its name.</source>
        <translation>As configs do jogo nunca terminam: %1, linha %2 as executa sem parar, então o jogo nunca chega ao nick dele.</translation>
    </message>
    <message>
        <source>The game config %1 is %2 bytes. The game runs no config of %3 bytes or more: it starts without any of its settings, so it takes no name from this file. Remove old lines from the file before the game starts again; otherwise, when it exits, it writes the file anew without any of your settings.</source>
        <translation>A config do jogo %1 tem %2 bytes. O jogo não executa nenhuma config com %3 bytes ou mais: ele inicia sem nenhuma das configurações dele e, por isso, não pega nenhum nick deste arquivo. Remova linhas antigas do arquivo antes de o jogo iniciar de novo; senão, ao fechar, ele vai salvar o arquivo de novo sem nenhuma das suas configurações.</translation>
    </message>
    <message>
        <source>The game config %1 is %2 bytes. When the game runs it, %3 bytes of other configs wait in its command buffer of %4 bytes, so it does not fit and the game runs none of it.</source>
        <translation>A config do jogo %1 tem %2 bytes. Quando o jogo a executa, %3 bytes de outras configs esperam no seu buffer de comandos de %4 bytes, então ela não cabe e o jogo não executa nada dela.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln more were left out.</source>
        <extracomment>The end of &quot;Only the first 16 characters fit in the name; …&quot;, with a count of its own.</extracomment>
        <translation>
            <numerusform>%Ln outro ficou de fora.</numerusform>
            <numerusform>%Ln outros ficaram de fora.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ConfigWork</name>
    <message>
        <source>Reading the game&apos;s configs…</source>
        <translation>Lendo as configs do jogo…</translation>
    </message>
</context>
<context>
    <name>ConfigWriter</name>
    <message>
        <source>Servers will show this name as %1 (%2). Write it anyway?</source>
        <translation type="vanished">Os servidores vão mostrar este nick como %1 (%2). Gravar mesmo assim?</translation>
    </message>
    <message>
        <source>Servers change this name</source>
        <translation>Os servidores mudam este nick</translation>
    </message>
    <message>
        <source>Quake 3 is running. It does not read q3config.cfg again while it runs, and it will write the file anew, erasing the name line. You can copy the console command %1 to the clipboard instead and enter it in the game&apos;s console.</source>
        <translation type="vanished">O Quake 3 está aberto. Ele não relê o q3config.cfg enquanto roda e vai regravar o arquivo, apagando a linha do nick. Em vez disso, você pode copiar o comando de console %1 para a área de transferência e digitá-lo no console do jogo.</translation>
    </message>
    <message>
        <source>Quake 3 is running</source>
        <translation type="vanished">O Quake 3 está aberto</translation>
    </message>
    <message>
        <source>The command %1 was copied to the clipboard. Open the game&apos;s console and paste it there.</source>
        <translation>O comando %1 foi copiado para a área de transferência. Abra o console do jogo e cole-o lá.</translation>
    </message>
    <message>
        <source>Please Enter and add colour to your name!</source>
        <translation>Digite seu nick e coloque cor nele!</translation>
    </message>
    <message>
        <source>Quake 3 cannot use %1 in a name. Please remove it and try again.</source>
        <translation type="vanished">O Quake 3 não aceita este caractere no nick: %1. Remova-o e tente de novo.</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! Please click the CODE button, and note down the result so that you can enter it in Quake3. In addition, please make sure that you have entered the correct path for QUAKE3.EXE!</source>
        <translation>Houve um problema ao salvar o arquivo! Clique no botão CÓDIGO e anote o resultado para digitá-lo no Quake3. Verifique também se você informou o caminho certo do QUAKE3.EXE!</translation>
    </message>
    <message>
        <source>

The file could not be put back as it was and may now end in a partial line: %1</source>
        <translation>

Não foi possível deixar o arquivo como estava, e ele pode terminar agora com uma linha pela metade: %1</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2</source>
        <translation type="vanished">O código do nick era %1. Ele foi salvo com sucesso no arquivo %2</translation>
    </message>
    <message>
        <source>Written to file</source>
        <translation>Salvo no arquivo</translation>
    </message>
    <message>
        <source>No game folder is chosen: the settings hold none that can be used. Please choose the game&apos;s folder with Browse... and try again.</source>
        <translation>Nenhuma pasta do jogo foi escolhida: as configurações não têm nenhuma que possa ser usada. Escolha a pasta do jogo com &quot;Procurar...&quot; e tente de novo.</translation>
    </message>
    <message>
        <source>%1 is running. It does not read q3config.cfg again while it runs, and it will write the file anew, erasing the name line. You can copy the console command %2 to the clipboard instead and enter it in the game&apos;s console.</source>
        <translation>O %1 está aberto. Ele não relê o q3config.cfg enquanto roda e vai salvar o arquivo de novo, apagando a linha do nick. Em vez disso, você pode copiar o comando de console %2 para a área de transferência e digitá-lo no console do jogo.</translation>
    </message>
    <message>
        <source>%1 is running</source>
        <translation>O %1 está aberto</translation>
    </message>
    <message>
        <source>The game keeps separate settings for %1 and reads those when you play it. Write the name there too?</source>
        <translation>O jogo guarda configurações separadas para %1 e as usa quando você joga esse mod. Salvar o nick lá também?</translation>
    </message>
    <message>
        <source>The game keeps separate settings for %1 and reads those when you play them. Write the name there too?</source>
        <translation>O jogo guarda configurações separadas para %1 e as usa quando você joga esses mods. Salvar o nick lá também?</translation>
    </message>
    <message>
        <source>Settings of mods</source>
        <translation>Configurações dos mods</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Apenas %1</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! Please click the CODE button, and note down the result so that you can enter it in %1. In addition, please make sure that you have chosen the folder that holds %2!</source>
        <translation>Houve um problema ao salvar o arquivo! Clique no botão CÓDIGO e anote o resultado para digitá-lo no %1. Verifique também se você escolheu a pasta que contém %2!</translation>
    </message>
    <message>
        <source>%1 cannot use %2 in a name. Please remove it and try again.</source>
        <translation>O %1 não aceita %2 no nick. Remova esse caractere e tente de novo.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2</source>
        <translation type="vanished">O código do nick era %1. Ele foi salvo com sucesso nos arquivos %2</translation>
    </message>
    <message>
        <source>

The name was written to %1.</source>
        <translation>

O nick foi salvo em %1.</translation>
    </message>
    <message>
        <source>

It was not written to %1.</source>
        <translation>

Ele não foi salvo em %1.</translation>
    </message>
    <message>
        <source>%1 (%2 bytes)</source>
        <translation>%1 (%2 bytes)</translation>
    </message>
    <message>
        <source>Nothing was written: with the name line, %1 would reach %2 bytes, and the game runs no config that large. It would start without any of its settings. The game writes its config anew, much shorter, when it exits; or remove old lines from it. Then try again.</source>
        <translation>Nada foi salvo: com a linha do nick, %1 chegaria a %2 bytes, e o jogo não executa nenhuma config tão grande. Ele iniciaria sem nenhuma das configurações dele. O jogo salva a config de novo, bem mais curta, ao fechar; ou remova linhas antigas dela. Depois tente de novo.</translation>
    </message>
    <message>
        <source>%1 sets your name to %2 after q3config.cfg, so the game starts with that name. Write the new name at the end of %1 too?</source>
        <translation>%1 muda o seu nick para %2 depois do q3config.cfg, então o jogo inicia com esse nick. Salvar o novo nick também no fim de %1?</translation>
    </message>
    <message>
        <source>Another config sets your name</source>
        <translation>Outra config define o seu nick</translation>
    </message>
    <message>
        <source>Only q3config.cfg</source>
        <translation>Só o q3config.cfg</translation>
    </message>
    <message>
        <source>%1, line %2 runs the configs again and again, so the game never gets to the name.</source>
        <translation>%1, linha %2 executa as configs sem parar, então o jogo nunca chega ao nick.</translation>
    </message>
    <message>
        <source>%1, line %2 removes the name after it, so the game starts as UnnamedPlayer.</source>
        <translation>%1, linha %2 apaga o nick depois, então o jogo inicia como UnnamedPlayer.</translation>
    </message>
    <message>
        <source>%1, line %2 sets the name to %3 after it.</source>
        <translation>%1, linha %2 muda o nick para %3 depois.</translation>
    </message>
    <message>
        <source>The game starts as %1.</source>
        <translation>O jogo inicia como %1.</translation>
    </message>
    <message>
        <source>.

But the game will still not start with this name: %1</source>
        <translation type="vanished">.

Mas o jogo ainda não vai iniciar com esse nick: %1</translation>
    </message>
    <message>
        <source>The game will not use this name</source>
        <translation>O jogo não vai usar esse nick</translation>
    </message>
    <message>
        <source>There was a problem writing to some of the files.</source>
        <translation>Houve um problema ao salvar em alguns dos arquivos.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2.

But the game will still not start with this name: %3</source>
        <translation>O código do nick era %1. Ele foi salvo com sucesso no arquivo %2.

Mas o jogo ainda não vai iniciar com esse nick: %3</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2.

But the game will still not start with this name: %3</source>
        <translation>O código do nick era %1. Ele foi salvo com sucesso nos arquivos %2.

Mas o jogo ainda não vai iniciar com esse nick: %3</translation>
    </message>
    <message>
        <source>Nothing was written: with the name line, %1 would be %2 bytes. When the game runs it, %3 bytes of other configs wait in its command buffer of %4 bytes, so it would no longer fit and the game would run none of it. Remove old lines from it, then try again.</source>
        <translation>Nada foi salvo: com a linha do nick, %1 teria %2 bytes. Quando o jogo a executa, %3 bytes de outras configs esperam no seu buffer de comandos de %4 bytes, então ela não caberia mais e o jogo não executaria nada dela. Remova linhas antigas dela e tente de novo.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to file %2.</source>
        <translation>O código do nick era %1. Ele foi salvo com sucesso no arquivo %2.</translation>
    </message>
    <message>
        <source>Name code was %1. This was written successfully to the files %2.</source>
        <translation>O código do nick era %1. Ele foi salvo com sucesso nos arquivos %2.</translation>
    </message>
    <message>
        <source>There was a problem writing to the file! There is no game config at %1. Start the game once, so that it makes one, or use Browse to choose the folder that holds baseq3 or baseoa.</source>
        <translation>Houve um problema ao salvar o arquivo! Não há config do jogo em %1. Abra o jogo uma vez para que ele crie uma, ou escolha com &quot;Procurar&quot; a pasta que contém baseq3 ou baseoa.</translation>
    </message>
</context>
<context>
    <name>Display</name>
    <message>
        <source>%1 is not set</source>
        <translation>%1 não está definida</translation>
    </message>
    <message>
        <source>%1: no X11 or Wayland display could be opened (%2, %3)</source>
        <translation>%1: não foi possível abrir nenhuma tela X11 ou Wayland (%2, %3)</translation>
    </message>
</context>
<context>
    <name>Favourites</name>
    <message>
        <source>All of the favourites are currently used. Would you like to overwrite %1 (%2)?</source>
        <translation>Todos os favoritos estão ocupados. Quer substituir o %1 (%2)?</translation>
    </message>
    <message>
        <source>Favourite %1</source>
        <translation>Favorito %1</translation>
    </message>
    <message>
        <source>Overwrite favourite?</source>
        <translation>Substituir favorito?</translation>
    </message>
    <message>
        <source>the favourite &quot;%1&quot;</source>
        <translation>o favorito &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the deletion of favourite %1</source>
        <translation>a exclusão do favorito %1</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quake 3 Glintwork</source>
        <translation>Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>Enter Name:</source>
        <translation>Nick:</translation>
    </message>
    <message>
        <source>Drag colour:</source>
        <translation>Arraste uma cor:</translation>
    </message>
    <message>
        <source>Name and Colour Selection</source>
        <translation>Nick e cores</translation>
    </message>
    <message>
        <source>Quake 3 Root Directory:</source>
        <translation>Pasta raiz do Quake 3:</translation>
    </message>
    <message>
        <source>[ location will be placed here on startup ]</source>
        <translation>[ a pasta aparecerá aqui ao iniciar ]</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>C&amp;ode</source>
        <translation>&amp;Código</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>App&amp;ly</source>
        <translation>Apl&amp;icar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation type="vanished">&amp;Favoritos</translation>
    </message>
    <message>
        <source>&amp;Add to Faves...</source>
        <translation>&amp;Adicionar aos favoritos...</translation>
    </message>
    <message>
        <source>Orga&amp;nise Faves</source>
        <translation>&amp;Organizar favoritos</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>H&amp;elp...</source>
        <translation>Aj&amp;uda...</translation>
    </message>
    <message>
        <source>A&amp;bout...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>Colour all characters</source>
        <translation type="vanished">Colorir todos os caracteres</translation>
    </message>
    <message>
        <source>Drop a swatch here, or press Ctrl+Shift and a digit from 1 to 8, to colour every typed character. Click for About.</source>
        <translation type="vanished">Solte uma amostra aqui, ou tecle Ctrl+Shift e um dígito de 1 a 8, para colorir todos os caracteres digitados. Clique para ver &quot;Sobre&quot;.</translation>
    </message>
    <message>
        <source>Load Name from &amp;Game</source>
        <translation>Carregar nick do &amp;jogo</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Drop a swatch here, or press %1 to %2, to colour every typed character. Click for About.</source>
        <translation>Solte uma amostra aqui, ou tecle de %1 a %2, para colorir todos os caracteres digitados. Clique para ver &quot;Sobre&quot;.</translation>
    </message>
    <message>
        <source>The dropped text was not taken: nothing of it arrived from the program it came from.</source>
        <translation>O texto solto não foi aceito: nada dele chegou do programa de onde veio.</translation>
    </message>
    <message>
        <source>Game folder</source>
        <translation>Pasta do jogo</translation>
    </message>
    <message>
        <source>F&amp;avorites</source>
        <translation>&amp;Favoritos</translation>
    </message>
    <message>
        <source>About Quake 3 Glintwork</source>
        <translation>Sobre o Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>&amp;Fit to Server</source>
        <translation>&amp;Ajustar ao servidor</translation>
    </message>
    <message>
        <source>C&amp;olour Pattern</source>
        <translation>&amp;Padrão de cores</translation>
    </message>
    <message>
        <source>&amp;Rainbow</source>
        <translation>&amp;Arco-íris</translation>
    </message>
    <message>
        <source>&amp;Alternate</source>
        <translation>A&amp;lternado</translation>
    </message>
    <message>
        <source>&amp;Gradient</source>
        <translation>&amp;Degradê</translation>
    </message>
    <message>
        <source>Ra&amp;ndom</source>
        <translation>Aleatór&amp;io</translation>
    </message>
    <message>
        <source>The whole name already reaches %1 servers: there is nothing to fit.</source>
        <translation>O nick inteiro já chega aos servidores de %1: não há nada para ajustar.</translation>
    </message>
    <message>
        <source>This name cannot reach %1 servers whole while its black characters stay black.</source>
        <translation>Este nick não pode chegar inteiro aos servidores de %1 enquanto seus caracteres pretos continuarem pretos.</translation>
    </message>
    <message>
        <source>Fit to Server</source>
        <translation>Ajustar ao servidor</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>About Quake 3 Glintwork Creator...</source>
        <translation>Sobre o Criador Quake 3 Glintwork...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Quake 3 Glintwork Creator</source>
        <translation>Criador Quake 3 Glintwork</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>So, are you stupid or something?</source>
        <translation>E aí, precisa de ajuda?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeiros passos</translation>
    </message>
    <message>
        <source>Using your name in Quake 3</source>
        <translation>Seu nick no Quake 3</translation>
    </message>
    <message>
        <source>Finding Name Code</source>
        <translation>Ver o código do nick</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>D&amp;elete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Organise Favourites...</source>
        <translation>Organizar favoritos...</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Pronto</translation>
    </message>
    <message>
        <source>Sorry, this favourite appears to be empty.</source>
        <translation>Desculpe, este favorito parece estar vazio.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete favourite, &quot;%1&quot;?</source>
        <translation type="vanished">Tem certeza de que quer excluir o favorito &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Delete favourite?</source>
        <translation>Excluir favorito?</translation>
    </message>
    <message>
        <source>Favourites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete favourite &quot;%1&quot;?</source>
        <translation>Tem certeza de que quer excluir o favorito &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>GameInstall</name>
    <message>
        <source>%1 is a file, not the game&apos;s folder. Please choose the folder that holds baseq3 or baseoa with Browse... and try again.</source>
        <translation>%1 é um arquivo, não a pasta do jogo. Escolha com &quot;Procurar...&quot; a pasta que contém baseq3 ou baseoa e tente de novo.</translation>
    </message>
    <message>
        <source>%1 holds neither baseq3 nor baseoa, so it is not the game&apos;s folder. Please choose the folder that holds one of them with Browse... and try again.</source>
        <translation>%1 não contém nem baseq3 nem baseoa, então não é a pasta do jogo. Escolha com &quot;Procurar...&quot; a pasta que contém um deles e tente de novo.</translation>
    </message>
</context>
<context>
    <name>GameRoot</name>
    <message>
        <source>Please select your Quake 3 Root Folder.</source>
        <translation>Selecione a pasta raiz do Quake 3.</translation>
    </message>
    <message>
        <source>The specified directory does not exist; please try again.</source>
        <translation>A pasta informada não existe; tente de novo.</translation>
    </message>
    <message>
        <source>Verification Error</source>
        <translation>Erro de verificação</translation>
    </message>
    <message>
        <source>the game folder %1</source>
        <translation>a pasta do jogo %1</translation>
    </message>
</context>
<context>
    <name>GameRules</name>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>shows as UnnamedPlayer</source>
        <translation type="vanished">aparece como UnnamedPlayer</translation>
    </message>
    <message>
        <source>cut after 1 character</source>
        <translation type="vanished">cortado após 1 caractere</translation>
    </message>
    <message>
        <source>cut after %1 characters</source>
        <translation type="vanished">cortado após %1 caracteres</translation>
    </message>
    <message>
        <source>black shows as the colour before it</source>
        <translation>o preto sai na cor anterior</translation>
    </message>
    <message>
        <source>%1 shows as .</source>
        <translation type="vanished">%1 aparece como .</translation>
    </message>
    <message>
        <source>%1 show as .</source>
        <translation type="vanished">%1 aparecem como .</translation>
    </message>
    <message>
        <source>leading spaces dropped</source>
        <translation>espaços iniciais removidos</translation>
    </message>
    <message>
        <source>more than three spaces in a row dropped</source>
        <translation>mais de três espaços seguidos removidos</translation>
    </message>
    <message>
        <source>shows as %1</source>
        <translation>aparece como %1</translation>
    </message>
    <message>
        <source>cut before the first character</source>
        <translation>cortado antes do primeiro caractere</translation>
    </message>
    <message>
        <source>colours removed: no letter outside black</source>
        <translation>cores removidas: nenhuma letra que não seja preta</translation>
    </message>
    <message>
        <source>On a server: %1</source>
        <translation type="vanished">Num servidor: %1</translation>
    </message>
    <message>
        <source>Servers will show this name as %1 (%2). Write it anyway?</source>
        <translation>Os servidores vão mostrar este nick como %1 (%2). Salvar mesmo assim?</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1</source>
        <translation type="vanished">Num servidor de OpenArena: %1</translation>
    </message>
    <message>
        <source>OpenArena servers will show this name as %1 (%2). Write it anyway?</source>
        <translation>Os servidores de OpenArena vão mostrar este nick como %1 (%2). Salvar mesmo assim?</translation>
    </message>
    <message numerus="yes">
        <source>cut after %n character(s)</source>
        <translation>
            <numerusform>cortado após %n caractere</numerusform>
            <numerusform>cortado após %n caracteres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 show(s) as .</source>
        <extracomment>%1 lists the characters, and the count is how many it lists.</extracomment>
        <translation>
            <numerusform>%1 aparece como .</numerusform>
            <numerusform>%1 aparecem como .</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Two or more reasons why a server changes a name, such as &quot;black shows as the colour before it&quot; and &quot;cut after 11 characters&quot;; %1 holds those before.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>On a server: %1/%2</source>
        <translation>Num servidor: %1/%2</translation>
    </message>
    <message>
        <source>On a server: %1/%2: %3</source>
        <translation>Num servidor: %1/%2 (%3)</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1/%2</source>
        <translation>Num servidor de OpenArena: %1/%2</translation>
    </message>
    <message>
        <source>On an OpenArena server: %1/%2: %3</source>
        <translation>Num servidor de OpenArena: %1/%2 (%3)</translation>
    </message>
    <message>
        <source>The game will not send this name: %1</source>
        <translation>O jogo não vai enviar este nick: %1</translation>
    </message>
</context>
<context>
    <name>GameView</name>
    <message>
        <source>On a server: %1. %2</source>
        <translation type="vanished">Num servidor: %1. %2</translation>
    </message>
    <message>
        <source>On a server: %1</source>
        <translation type="vanished">Num servidor: %1</translation>
    </message>
</context>
<context>
    <name>HelpTopics</name>
    <message>
        <source>Operate the buttons to your left to find out how to use this easy to use program.</source>
        <translation>Use os botões à esquerda para aprender a usar este programa simples.</translation>
    </message>
    <message>
        <source>1. Enter your screen name into the boxes.</source>
        <translation>1. Digite seu nick nas caixas.</translation>
    </message>
    <message>
        <source>2. Pick a colour for each letter and drag it to the letter you want to colour.</source>
        <translation>2. Escolha uma cor para cada letra e arraste-a até a letra que quer colorir.</translation>
    </message>
    <message>
        <source>3. You can colour all the letters in your name the same colour by dragging the colour to the icon on the right of the screen.</source>
        <translation>3. Para deixar todas as letras do nick da mesma cor, arraste a cor até o logo à direita.</translation>
    </message>
    <message>
        <source>Favourites:</source>
        <translation>Favoritos:</translation>
    </message>
    <message>
        <source>1. Type out the name as above.</source>
        <translation>1. Digite o nick como acima.</translation>
    </message>
    <message>
        <source>2. Drop down the &quot;Faves&quot; menu and click &quot;Add to Faves&quot;. The name is added to the nearest free slot.</source>
        <translation>2. Abra o menu &quot;Favoritos&quot; e clique em &quot;Adicionar aos favoritos&quot;. O nick vai para o primeiro espaço livre.</translation>
    </message>
    <message>
        <source>3. To remove a Favourite, click &quot;Organise Faves&quot; in the Faves menu, and select and delete where appropriate.</source>
        <translation>3. Para remover um favorito, clique em &quot;Organizar favoritos&quot; no menu &quot;Favoritos&quot;, selecione-o e exclua-o.</translation>
    </message>
    <message>
        <source>4. To use a fave again, simply click on its title in the Faves menu.</source>
        <translation>4. Para usar um favorito de novo, basta clicar no nome dele no menu &quot;Favoritos&quot;.</translation>
    </message>
    <message>
        <source>1. Make sure that the Directory displayed as the &quot;Quake 3 Root Folder&quot; is, in fact, your Quake 3 Root folder.</source>
        <translation>1. Confira se a pasta mostrada como &quot;Pasta raiz do Quake 3&quot; é mesmo a sua pasta raiz do Quake 3.</translation>
    </message>
    <message>
        <source>2. If it is not, click the browse button to change it.</source>
        <translation>2. Se não for, troque-a com o botão &quot;Procurar...&quot;.</translation>
    </message>
    <message>
        <source>3. Click on &quot;Apply&quot;, and the name will be written straight to your q3config.cfg file.</source>
        <translation>3. Clique em &quot;Aplicar&quot; e o nick será salvo direto no seu arquivo q3config.cfg.</translation>
    </message>
    <message>
        <source>4. Go into the game to see your colourtacular name in action!</source>
        <translation>4. Entre no jogo e veja seu nick todo colorido em ação!</translation>
    </message>
    <message>
        <source>1. Click on the &quot;Code&quot; button to see your name in the (^1) code. To write this code to the clip board, press &quot;Yes&quot;.</source>
        <translation>1. Clique no botão &quot;Código&quot; para ver seu nick no código (^1). Para copiar este código para a área de transferência, clique em &quot;Sim&quot;.</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>&amp;Copy Command</source>
        <translation>&amp;Copiar comando</translation>
    </message>
    <message>
        <source>&amp;Write Anyway</source>
        <translation>&amp;Salvar mesmo assim</translation>
    </message>
    <message>
        <source>&amp;Fit</source>
        <translation>&amp;Ajustar</translation>
    </message>
</context>
<context>
    <name>ProjectInfo</name>
    <message>
        <source>Made by the Hueweave project</source>
        <translation>Feito pelo projeto Hueweave</translation>
    </message>
    <message>
        <source>Problems, Comments suggestions? Email:</source>
        <translation type="vanished">Problemas, sugestões? E-mail:</translation>
    </message>
    <message>
        <source>Quake 3 Glintwork logo</source>
        <translation>Logo do Quake 3 Glintwork</translation>
    </message>
    <message>
        <source>Problems, Comments, suggestions? Email:</source>
        <translation>Problemas, sugestões? E-mail:</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>The settings file %1 could not be read completely. A copy of it as it was has been kept as %2 before saving the new setting.</source>
        <translation>O arquivo de configurações %1 não pôde ser lido por inteiro. Antes de salvar a nova configuração, uma cópia dele como estava foi guardada como %2.</translation>
    </message>
    <message>
        <source>Damaged settings</source>
        <translation>Configurações danificadas</translation>
    </message>
    <message>
        <source>Could not save %1 to %2. It will be forgotten when the program ends. Please check that the file and its folder can be written and that the disk is not full.</source>
        <translation type="vanished">Não foi possível salvar %1 em %2; isso se perderá ao fechar o programa. Verifique se o arquivo e a pasta dele podem ser gravados e se o disco não está cheio.</translation>
    </message>
    <message>
        <source>Could not save %1 to %2. It will be forgotten when the program ends. Please check that the file and its folder can be read and written and that the disk is not full.</source>
        <translation>Não foi possível salvar %1 em %2; isso se perderá ao fechar o programa. Verifique se o arquivo e a pasta dele permitem leitura e escrita e se o disco não está cheio.</translation>
    </message>
    <message>
        <source>The settings file %1 was not read: it is larger than %2 bytes, or not a file at all, and no settings of this program are that large. It has been moved, as it was, to %3, and a new settings file was started.</source>
        <translation>O arquivo de configurações %1 não foi lido: ele tem mais de %2 bytes ou nem é um arquivo, e nenhuma configuração deste programa é tão grande. Ele foi movido, do jeito que estava, para %3, e um novo arquivo de configurações foi criado.</translation>
    </message>
</context>
</TS>
